/*
 * Test doubles that lay a recording layer over the real page, popup and message box bases. The
 * Make helpers build and register a view, the stacks then drive its hooks, and each hook appends a
 * tagged line to a shared list. A test acts through the stack, ends a held animation itself, and
 * compares the lines gathered since it last drained the list.
 */
#pragma once
// Views for the stack tests: every hook writes to one trace, and an animation either
// completes at once or waits until the test finishes it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace viewtest {

using namespace Tarnwick::UI;

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}
inline void Note(const std::string& s) {
  Trace().push_back(s);
}
// Hands over the lines and leaves the list empty, so successive comparisons each see only what
// happened in between.
inline std::vector<std::string> TakeTrace() {
  return std::exchange(Trace(), {});
}

template <typename Base>
class Manual : public Base {
 public:
  // Views built by a loader keep this default, since only the Make helpers set a tag; their lines
  // then start with "view.".
  std::string tag = "view";
  bool instant = true;
  std::vector<ViewParamPtr> openParams;  // what each OnOpenStart received
  int closeCompletes = 0;

  bool OpenPending() const { return static_cast<bool>(pendingOpen_); }
  bool ClosePending() const { return static_cast<bool>(pendingClose_); }
  void FinishOpen() {
    // The callback is taken out before it runs, so a new animation started by the completion can
    // store its own without being wiped. With nothing held, the call does nothing.
    auto f = std::exchange(pendingOpen_, nullptr);
    if (f) f();
  }
  void FinishClose() {
    auto f = std::exchange(pendingClose_, nullptr);
    if (f) f();
  }
  void PressBack() { this->BackPressed(); }

 protected:
  void OnCreate() override { Note(tag + ".OnCreate"); }
  void OnOpenStart(const ViewParamPtr& p) override {
    openParams.push_back(p);
    // A null parameter is marked in the trace, which tells it apart from an empty bag.
    Note(tag + (p ? ".OnOpenStart" : ".OnOpenStart(null)"));
  }
  void OnOpenComplete() override { Note(tag + ".OnOpenComplete"); }
  void OnCloseStart() override { Note(tag + ".OnCloseStart"); }
  void OnCloseComplete() override {
    ++closeCompletes;
    Note(tag + ".OnCloseComplete");
  }
  // When instant, completion runs inside this call, so the trace shows OnOpenComplete and
  // OpenComplete ahead of the stack's OpenStart event.
  void PlayAnimationOpen(View*) override {
    Note(tag + ".PlayOpen");
    if (instant)
      this->CompleteAnimationOpen();
    else
      pendingOpen_ = [this] { this->CompleteAnimationOpen(); };
  }
  void PlayAnimationClose(View*) override {
    Note(tag + ".PlayClose");
    if (instant)
      this->CompleteAnimationClose();
    else
      pendingClose_ = [this] { this->CompleteAnimationClose(); };
  }

 private:
  std::function<void()> pendingOpen_, pendingClose_;
};

class MainTestPage : public Manual<BasePage>, public IMainPage {};
class LoadingTestPage : public Manual<BasePage>, public ILoadingPage {};
class GameTestPage : public Manual<BasePage> {};
class OtherTestPage : public Manual<BasePage> {};
using ManualPopupBase = Manual<BasePopup>;
class PausePopup : public Manual<BasePopup> {};
class ShopPopup : public Manual<BasePopup> {};
class RewardPopup : public Manual<BasePopup> {};
class Dialog : public Manual<BaseMessageBox> {};
class Monolog : public Manual<BaseMessageBox> {};
class SingleNotice : public Manual<BaseMessageBox>, public ISingleMessageBox {};

// Makes a view as its stack's loader would, registered and parked inactive.
template <typename T>
T* MakePage(const std::string& tag, bool instant = true) {
  auto* go = engine::GameObject::Create(tag);
  auto* v = go->AddComponent<T>();
  v->tag = tag;
  v->instant = instant;
  BasePage::Registration(v);
  // Pages with another behaviour stay active here, while popups and boxes are switched off
  // regardless.
  if (v->ActiveBehaviour == ActiveBehaviour::ActiveOnShow) go->SetActive(false);
  return v;
}
template <typename T>
T* MakePopup(const std::string& tag, bool instant = true) {
  auto* go = engine::GameObject::Create(tag);
  auto* v = go->AddComponent<T>();
  v->tag = tag;
  v->instant = instant;
  BasePopup::Registration(v);
  go->SetActive(false);
  return v;
}
template <typename T>
T* MakeBox(const std::string& tag, bool instant = true) {
  auto* go = engine::GameObject::Create(tag);
  auto* v = go->AddComponent<T>();
  v->tag = tag;
  v->instant = instant;
  BaseMessageBox::Registration(v);
  go->SetActive(false);
  return v;
}

}  // namespace viewtest
