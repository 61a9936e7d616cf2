/*
 * Sends named attribution milestones to one tracker and keeps the counters that decide when the
 * counted ones go out. The game's calls end in Send, which looks up the build's token for the name
 * and hands both to the tracker held in the shared State. Init has to come first: it initializes
 * the tracker and sets currentDay, which EndgamePopupShowed tests. A tracker that is to replace
 * the desktop one must be set before Init, since Init initializes whichever one is in place then.
 */
#include "platform/analytics/MilestoneTracker.h"

#include <cstdio>
#include <cstring>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformHooks.h"
#include "platform/analytics/AnalyticsLineFile.h"

namespace {

constexpr int64_t kTicksPerDay = 86400 * Tarnwick::Clock::kTicksPerSecond;

class DesktopAttributionTracker : public IAttributionTracker {
 public:
  void Initialize(const std::string&) override { file_.Append("attribution", {{"session", "start"}}); }
  void TrackEvent(const std::string& milestone, const std::string&) override {
    file_.Append("attribution", {{"milestone", milestone}});
  }

 private:
  AnalyticsLineFile file_;
};

struct State {
  std::shared_ptr<IAttributionTracker> tracker;
  int currentDay = 0;
  int rewardedCount = 0;
  int interstitialCount = 0;
  int endgameCount = 0;
  bool quitSubscribed = false;
};
State& S() {
  static State s;
  return s;
}
IAttributionTracker& Tracker() {
  State& s = S();
  if (!s.tracker) s.tracker = std::make_shared<DesktopAttributionTracker>();
  return *s.tracker;
}

// Without a hook the tutorial counts as still running, so a quit reports TutorialExit and endgame
// popups are not counted.
bool TutorialIsOver() {
  const auto& hook = PlatformHooks::Get().TutorialIsOver;
  return hook ? hook() : false;
}

}  // namespace

void MilestoneTracker::SetTracker(std::shared_ptr<IAttributionTracker> tracker) {
  S().tracker = std::move(tracker);
}

int MilestoneTracker::CurrentDay() {
  return S().currentDay;
}

std::string MilestoneTracker::FormatDate(int64_t localTicks) {
  return Tarnwick::Clock::ToString(Tarnwick::DateTime{localTicks, Tarnwick::DateTimeKind::Local});
}

// %n stores how many characters were read, and whole() needs the text to end there, so trailing
// characters make a form fail. sscanf does not include %n in its count, and used goes back to 0
// before each further try. "5/7/2024 3:04:05 PM" stops at the first slash in the first two forms,
// then reads as month 5, day 7, hour 15.
bool MilestoneTracker::ParseDate(const std::string& text, int64_t& localTicks) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
  char half[3] = {};
  const char* t = text.c_str();
  auto whole = [&] { return t[used] == '\0'; };
  bool ok = false;
  if (std::sscanf(t, "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &sec, &used) == 6 && whole()) {
    ok = true;
  } else if (used = 0;
             std::sscanf(t, "%2d.%2d.%4d %2d:%2d:%2d%n", &d, &mo, &y, &h, &mi, &sec, &used) == 6 && whole()) {
    ok = true;
  } else if (used = 0; std::sscanf(t, "%2d/%2d/%4d %2d:%2d:%2d %2[AaPpMm]%n", &mo, &d, &y, &h, &mi, &sec,
                                   half, &used) == 7 &&
                       whole()) {
    const bool pm = half[0] == 'P' || half[0] == 'p';
    if (h < 1 || h > 12) return false;
    // 12 wraps to 0 before the afternoon half is added: 12 AM gives 0, 12 PM gives 12.
    h = h % 12 + (pm ? 12 : 0);
    ok = true;
  }
  return ok && Tarnwick::Clock::MakeTicks(y, mo, d, h, mi, sec, localTicks);
}

void MilestoneTracker::Init() {
  State& s = S();
  Tracker().Initialize(BuildSettings::Get().AttributionAppToken);

  const int64_t now = Tarnwick::Clock::LocalNow().Ticks;
  int64_t firstStart = now;
  if (engine::PlayerPrefs::HasKey(FirstStartDateKey)) {
    const std::string stored = engine::PlayerPrefs::GetString(FirstStartDateKey);
    int64_t parsed = 0;
    if (ParseDate(stored, parsed)) {
      firstStart = parsed - parsed % kTicksPerDay;  // the calendar date: midnight of that day
    } else {
      // Kept as it is, so a later version that reads its form still counts from it;
      // until then this start counts as day 0.
      engine::Log::Warning(
          engine::Str("[MilestoneTracker] Unreadable \"", FirstStartDateKey, "\": ", stored));
    }
  } else {
    engine::PlayerPrefs::SetString(FirstStartDateKey, FormatDate(now));
  }
  // Local wall-clock ticks, so a daylight-saving night still counts as one calendar day.
  s.currentDay = static_cast<int>((now - firstStart) / kTicksPerDay);

  // Days count from 0, so day 1 is the second calendar day; a first return on day 2 or later sends
  // no retention milestone.
  if (s.currentDay == 1) Day2Retention();
  // The flag keeps a second Init from adding the handler twice. TutorialExit asks again at quit,
  // because the tutorial may have ended by then.
  if (!TutorialIsOver() && !s.quitSubscribed) {
    s.quitSubscribed = true;
    Tarnwick::ApplicationObserver::Quit.Add(&MilestoneTracker::TutorialExit);
  }
}

void MilestoneTracker::Send(const char* milestone) {
  const auto& tokens = BuildSettings::Get().MilestoneTokens;
  auto it = tokens.find(milestone);
  // A milestone with no token in the build settings still goes out, with an empty token.
  Tracker().TrackEvent(milestone, it == tokens.end() ? std::string() : it->second);
}

void MilestoneTracker::Day2Retention() {
  if (engine::PlayerPrefs::HasKey(Day2RetentionSentKey)) return;
  Send("Day2Retention");
  engine::PlayerPrefs::SetInt(Day2RetentionSentKey, 1);
}

void MilestoneTracker::RewardedAdShowed() {
  Send("RewardedAdShowed");
  ShowedVideoInSession(++S().rewardedCount);
}

// Tests for equality, so a rising counter sends each milestone once: the third ad sends, the
// fourth does not, the fifth does.
void MilestoneTracker::ShowedVideoInSession(int count) {
  if (count == 3) Send("ShowedVideoInSession3");
  if (count == 5) Send("ShowedVideoInSession5");
}

void MilestoneTracker::InterstitialShowed() {
  Send("InterstitialShowed");
  ShowedInterstitialInSession(++S().interstitialCount);
}

void MilestoneTracker::ShowedInterstitialInSession(int count) {
  if (count == 3) Send("ShowedInterstitialInSession3");
  if (count == 5) Send("ShowedInterstitialInSession5");
}

void MilestoneTracker::FirstPurchase() {
  Send("FirstPurchase");
}

void MilestoneTracker::EndgamePopupShowed() {
  State& s = S();
  if (s.currentDay != 0 || !TutorialIsOver()) return;
  // The count without this showing: the second showing finds 1 and sends EndgamePopupShowed2, the
  // first finds 0 and sends nothing.
  const int before = s.endgameCount++;
  if (before == 1) Send("EndgamePopupShowed2");
  if (before == 2) Send("EndgamePopupShowed3");
}

void MilestoneTracker::TutorialExit() {
  if (!TutorialIsOver()) Send("TutorialExit");
}

void MilestoneTracker::TutorialPassed() {
  Send("TutorialPassed");
}

void MilestoneTracker::DailyBonusClicked() {
  Send("DailyBonusClicked");
}

void MilestoneTracker::FreeChestClicked() {
  Send("FreeChestClicked");
}

void MilestoneTracker::LevelUnlocked(int level) {
  if (level == 3) Send("LevelUnlocked3");
  if (level == 4) Send("LevelUnlocked4");
}

void MilestoneTracker::CinemaClicked() {
  Send("CinemaClicked");
}

void MilestoneTracker::GameContinuedByAd() {
  Send("GameContinuedByAd");
}

void MilestoneTracker::GameContinuedByCoins() {
  Send("GameContinuedByCoins");
}

void MilestoneTracker::SubscriptionPurchased() {
  Send("SubscriptionPurchased");
}
