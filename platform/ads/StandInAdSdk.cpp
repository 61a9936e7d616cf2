#include "platform/ads/StandInAdSdk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "text/component/Text.h"

// The match is exact, so "Watched" is refused; out keeps its old value when the answer is false.
bool ParseStandInVideoOutcome(const std::string& text, StandInVideoOutcome& out) {
  static const std::pair<const char*, StandInVideoOutcome> kNames[] = {
      {"watched", StandInVideoOutcome::Watched},
      {"skipped", StandInVideoOutcome::Skipped},
      {"failed", StandInVideoOutcome::Failed},
      {"unavailable", StandInVideoOutcome::Unavailable},
  };
  for (const auto& [name, outcome] : kNames)
    if (text == name) {
      out = outcome;
      return true;
    }
  return false;
}

// _skipAt is worked out from the clamped _left, which is declared, and so initialised, before it.
// Five seconds give a skip at 1, 1.2 seconds one at 0.6, and a negative length counts as 0.
StandInVideo::StandInVideo(IAdSdk::DisplayListener emit, StandInVideoOutcome outcome, float seconds)
    : _emit(std::move(emit)),
      _outcome(outcome),
      _left(std::max(seconds, 0.0f)),
      _skipAt(std::min(1.0f, _left / 2)) {}

// A video that cannot play reports "failed" alone, with neither "show" nor "hide".
void StandInVideo::Begin() {
  if (_finished) return;
  if (_outcome == StandInVideoOutcome::Failed || _outcome == StandInVideoOutcome::Unavailable) {
    _finished = true;
    if (_emit) _emit("failed", "");
    return;
  }
  if (_emit) _emit("show", "");
}

void StandInVideo::Tick(float seconds) {
  if (_finished || seconds <= 0) return;
  _played += seconds;
  _left -= seconds;
  // Tested before the time runs out, so one long frame that passes both limits still counts as
  // skipped.
  if (_outcome == StandInVideoOutcome::Skipped && _played >= _skipAt) {
    Finish(false);
  } else if (_left <= 0) {
    Finish(true);
  }
}

void StandInVideo::Skip() {
  Finish(false);
}

void StandInVideo::Interrupt() {
  Finish(false);
}

int StandInVideo::SecondsLeft() const {
  // Rounded up: 4.2 seconds left shows 5 and 0.1 shows 1, so 0 appears only when the time is used
  // up.
  return static_cast<int>(std::ceil(std::max(_left, 0.0f)));
}

void StandInVideo::Finish(bool watched) {
  if (_finished) return;
  // Set before the listener is called, so an Interrupt or Skip made from inside it cannot give a
  // second result.
  _finished = true;
  if (!_emit) return;
  _emit(watched ? "incentivized_result_complete" : "incentivized_result_incomplete", "");
  _emit("hide", "");
}

namespace {
engine::Handle<StandInVideoPlayer> gPlayer;
}  // namespace

void StandInVideoPlayer::Play(std::unique_ptr<StandInVideo> video) {
  _video = std::move(video);
  _video->Begin();
  // A video that failed in Begin is closed here, before any page is loaded.
  if (_video->Finished()) {
    Close();
    return;
  }
  // The page is only the picture: without it the video still plays and answers.
  auto page = engine::Resources::Load<engine::Prefab>(kPagePath);
  if (!page) {
    engine::Log::Error(std::string("[Ads] Template not found: ") + kPagePath);
  } else if (engine::GameObject* shown = engine::Instantiate(*page, gameObject()->transform())) {
    for (Tarnwick::UI::Text* text : shown->GetComponentsInChildren<Tarnwick::UI::Text>())
      if (text->gameObject()->name() == "Countdown") _countdown = text;
  }
  ShowCountdown();
}

void StandInVideoPlayer::ShowCountdown() {
  if (_countdown && _video) _countdown->SetValue(std::to_string(_video->SecondsLeft()));
}

void StandInVideoPlayer::Update() {
  if (!_video || _closing) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
      engine::Input::GetKeyDown(engine::KeyCode::Backspace) ||
      engine::Input::GetKeyDown(engine::KeyCode::Space))
    _video->Skip();
  else
    _video->Tick(engine::Time::unscaledDeltaTime());
  if (_video->Finished()) {
    Close();
    return;
  }
  ShowCountdown();
}

void StandInVideoPlayer::OnApplicationFocus(bool focused) {
  if (focused || !_video) return;
  _video->Interrupt();
  Close();
}

void StandInVideoPlayer::OnApplicationQuit() {
  if (_video) _video->Interrupt();
}

void StandInVideoPlayer::OnDestroy() {
  // Closed by anything else (a scene change, the window): the requester still gets its answer.
  if (_video) _video->Interrupt();
}

// Reached from several endings; the flag lets the object be destroyed once and keeps Update from
// going on with it.
void StandInVideoPlayer::Close() {
  if (_closing) return;
  _closing = true;
  engine::Destroy(gameObject());
}

// One set of options shared by the whole program. ShowRewarded copies the outcome and length into
// the video, so a change affects the next showing, not the one running.
StandInAdSdk::Options& StandInAdSdk::Settings() {
  static Options options;
  return options;
}

void StandInAdSdk::Start(const std::string&, int) {
  engine::Log::Info("[Ads] Desktop stand-in videos");
}

bool StandInAdSdk::IsRewardedReady() {
  return Settings().outcome != StandInVideoOutcome::Unavailable;
}

StandInVideoPlayer* StandInAdSdk::CurrentPlayer() {
  return gPlayer.Get();
}

void StandInAdSdk::ShowRewarded() {
  // The video gets its own weak copy of the listener rather than this object: states are dropped
  // once the listener is gone, and a listener set later does not reach a video already made.
  auto listener = _listener;
  auto video = std::make_unique<StandInVideo>(
      [listener](const std::string& state, const std::string& tag) {
        if (auto l = listener.lock()) (*l)(state, tag);
      },
      Settings().outcome, Settings().seconds);
  engine::GameObject* host = engine::GameObject::Create("StandInVideo");
  engine::DontDestroyOnLoad(host);
  StandInVideoPlayer* player = host->AddComponent<StandInVideoPlayer>();
  // Stored before Play, so CurrentPlayer already answers with this player while Begin reports its
  // first state.
  gPlayer = player;
  player->Play(std::move(video));
}
