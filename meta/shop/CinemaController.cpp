/*
 * Alternates between two countdowns: a cool-down after a claim, and a rotation of the offer while
 * a claim is possible. Init restores the deadlines, index and counter, then enters one of the two
 * phases. The end of the cool-down starts the rotation, which renews itself; a claim stops it and
 * starts the cool-down again. The deadlines are the state that counts, and the timers are rebuilt
 * from them.
 */
#include "meta/shop/CinemaController.h"

#include <cstdint>
#include <random>

#include "core/Clock.h"
#include "core/PrefsSerializer.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "meta/MetaHooks.h"
#include "meta/shop/CinemaStorage.h"

using Tarnwick::DateTime;

engine::Event<> CinemaController::CinemaTimerStart;
engine::Event<> CinemaController::CinemaTimerEnded;
engine::Event<float> CinemaController::CinemaTimerTick;
engine::Event<> CinemaController::RewardChanged;
engine::Event<float> CinemaController::ChangeRewardTimerTick;
engine::Event<> CinemaController::CountShownFilmsChanged;

DateTime CinemaController::_cinemaEndTime{};
DateTime CinemaController::_changeRewardEndTime{};
int CinemaController::_rewardIndex = 0;
int CinemaController::_countShownFilms = 0;
std::unique_ptr<TickTimer> CinemaController::_timerCinema;
std::unique_ptr<TickTimer> CinemaController::_timerChangeReward;

std::function<int(int)> CinemaController::RandomRange = [](int bound) {
  static std::mt19937 rng{std::random_device{}()};
  // The upper end of the distribution is included, hence bound - 1; bound must be at least 1.
  return std::uniform_int_distribution<int>(0, bound - 1)(rng);
};

namespace {

// A missing key is written with its default before it is read back.
template <typename T>
T PrefsGetValue(const char* key, T defaultValue) {
  if (!engine::PlayerPrefs::HasKey(key)) PrefsSerializer::Save(key, defaultValue);
  return PrefsSerializer::Load(key, defaultValue);
}

// Negative once the time has passed, which callers use to tell an expired deadline.
float SecondsUntil(DateTime t) {
  return static_cast<float>(static_cast<double>(t.Ticks - TimeManager::CurrentTime().Ticks) /
                            static_cast<double>(Tarnwick::Clock::kTicksPerSecond));
}

DateTime FiveMinutesFromNow() {
  return Tarnwick::Clock::AddSeconds(TimeManager::CurrentTime(), 5 * 60.0);
}

// Without a hook the tutorial counts as unfinished, and Init then holds the cinema back.
bool TutorialOver() {
  auto& hook = MetaHooks::Get().IsTutorialOver;
  return hook && hook();
}

}  // namespace

void CinemaController::SetCinemaEndTime(DateTime value) {
  _cinemaEndTime = value;
  PrefsSerializer::Save(KeyCinemaEndTime, value);
}

void CinemaController::SetChangeRewardEndTime(DateTime value) {
  _changeRewardEndTime = value;
  PrefsSerializer::Save(KeyChangeRewardEndTime, value);
}

void CinemaController::SetRewardIndex(int value) {
  _rewardIndex = value;
  PrefsSerializer::Save(KeyRewardIndex, static_cast<int32_t>(value));
}

void CinemaController::SetCountShownFilms(int value) {
  _countShownFilms = value;
  PrefsSerializer::Save(KeyCountShownFilms, static_cast<int32_t>(value));
}

bool CinemaController::IsCanShowCinema() {
  return TimeManager::CurrentTime().Ticks >= _cinemaEndTime.Ticks;
}
float CinemaController::DurationTimerCinema() {
  return SecondsUntil(_cinemaEndTime);
}
float CinemaController::DurationTimerChangeReward() {
  return SecondsUntil(_changeRewardEndTime);
}
const std::vector<RewardCinema>& CinemaController::RewardCinema() {
  return CinemaStorage::Instance().RewardCinema;
}

void CinemaController::Init() {
  SetCinemaEndTime(PrefsGetValue(KeyCinemaEndTime, _cinemaEndTime));
  SetChangeRewardEndTime(PrefsGetValue(KeyChangeRewardEndTime, FiveMinutesFromNow()));
  SetRewardIndex(PrefsGetValue<int32_t>(KeyRewardIndex, 0));
  SetCountShownFilms(PrefsGetValue<int32_t>(KeyCountShownFilms, 0));
  // Kept off until the tutorial is done, without touching the stored deadline.
  if (!TutorialOver()) _cinemaEndTime = FiveMinutesFromNow();
  // All four values must be loaded by now, since both branches use the deadlines and can draw an
  // offer or save.
  if (IsCanShowCinema())
    OnTimerComplete();
  else
    StartCinemaTimer();
}

std::unique_ptr<TickTimer> CinemaController::StartTimer(std::unique_ptr<TickTimer> oldTimer, float duration,
                                                        std::function<void()> onComplete,
                                                        std::function<void(float)> tickTimer) {
  if (oldTimer) oldTimer->Stop();
  // Shows the full duration at once, and must run before the callback is moved into the timer. The
  // timer is returned unstarted, so the caller can store it first.
  tickTimer(duration);
  return std::make_unique<TickTimer>(duration, std::move(onComplete), std::move(tickTimer));
}

void CinemaController::StartCinemaTimer() {
  // A deadline still ahead is kept, so a restart with 2 minutes left resumes those 2 minutes; a
  // passed one gets a fresh five.
  if (DurationTimerCinema() <= 0) SetCinemaEndTime(FiveMinutesFromNow());
  // The old countdown may be the one completing right now: keep it alive until its
  // handler has returned.
  auto old = std::move(_timerCinema);
  _timerCinema = StartTimer(
      nullptr, DurationTimerCinema(), [] { OnTimerComplete(); }, [](float s) { CinemaTimerTick(s); });
  if (old) old->Stop();
  // The rotation label shows the cool-down's seconds while the cinema is cooling down.
  ChangeRewardTimerTick(DurationTimerCinema());
  _timerCinema->Start();
  CinemaTimerStart();
  // The new offer is drawn as the cool-down begins and then stays, because the rotation is stopped
  // right after.
  ChangeReward();
  StopChangeRewardTimer();
}

void CinemaController::OnTimerComplete() {
  CinemaTimerEnded();
  StartTimerChangeReward(false);
}

void CinemaController::StartTimerChangeReward(bool setNewTime) {
  // A rotation deadline still ahead after a restart is resumed, unless the caller asks for a new
  // one.
  if (DurationTimerChangeReward() <= 0 || setNewTime) SetChangeRewardEndTime(FiveMinutesFromNow());
  auto old = std::move(_timerChangeReward);
  if (old) old->Stop();
  _timerChangeReward = StartTimer(
      nullptr, DurationTimerChangeReward(),
      [] {
        ChangeReward();
        // True forces a full new period even if the clock still shows a fraction of the old one
        // left.
        StartTimerChangeReward(true);
      },
      [](float s) { ChangeRewardTimerTick(s); });
  _timerChangeReward->Start();
  // A countdown replaced from its own completion is destroyed here, after its handler ran.
  old.reset();
}

void CinemaController::ChangeReward() {
  // The index is stored before the event, so handlers read the new offer.
  SetRewardIndex(RandomRewardIndex());
  RewardChanged();
}

void CinemaController::StopChangeRewardTimer() {
  if (_timerChangeReward) _timerChangeReward->Stop();
  _timerChangeReward.reset();
  // Cleared in memory but not in preferences. The next StartTimerChangeReward finds it expired and
  // sets five new minutes.
  _changeRewardEndTime = DateTime::MinValue();
}

// Picks an index other than the current one with a single draw. With four offers and index 1, the
// draw is 0, 1 or 2: 0 and 2 are taken as they are, and 1 collides and becomes 0. At index 0 a
// drawn 0 becomes 1. With two offers the draw is 0, so the index alternates between 0 and 1.
int CinemaController::RandomRewardIndex() {
  int n = static_cast<int>(RewardCinema().size());
  // Fewer than two offers leave nothing to rotate to.
  if (n < 2) return 0;
  int c = _rewardIndex;
  int r = RandomRange(n - 1);
  if (r != c) return r;
  if (r > 0) return r - 1;
  return 1;
}

bool CinemaController::RewardClaimed() {
  if (!IsCanShowCinema()) {
    engine::Log::Warning("[Cinema] a claim while the cinema is cooling down; nothing counted");
    return false;
  }
  // Sets the new deadline first, so a second call is refused by the check above. Handlers of
  // CinemaTimerStart still see the old claim count.
  StartCinemaTimer();
  // The counter runs 0 to 5; at 5 the claim being made is the free one, and it returns to 0.
  SetCountShownFilms(_countShownFilms == CountFilmsToFreeReward ? 0 : _countShownFilms + 1);
  CountShownFilmsChanged();
  return true;
}

// Clears the memory state and leaves the stored preferences, which a following Init would load.
void CinemaController::ResetForTests() {
  _timerCinema.reset();
  _timerChangeReward.reset();
  _cinemaEndTime = DateTime::MinValue();
  _changeRewardEndTime = DateTime::MinValue();
  _rewardIndex = 0;
  _countShownFilms = 0;
}
