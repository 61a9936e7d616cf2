#pragma once
// The three pages of the intro comic: a picture with its lines of text, each page opening
// the next in its place, the last one starting level 1. Nothing in the game opens the
// first page; the pages stay loaded and ready.
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class IntroComicPopup : public Tarnwick::UI::Popup {
 public:
  // Set in the template. The first page's button is an AnimatedButton, and only it has
  // a background of its own.
  engine::Handle<Tarnwick::UI::Button> _nextButton;
  engine::Handle<engine::SpriteBase> _background;
  engine::Handle<engine::SpriteBase> _picture;
  std::vector<engine::Handle<Tarnwick::UI::Text>> _texts;

  void OnDestroy() override;

 protected:
  // The tutorial steps of this page's opening and of its next.
  IntroComicPopup(int openStep, int nextStep) : _openStep(openStep), _nextStep(nextStep) {}

  void OnCreate() override;
  void OnOpenComplete() override;
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;
  void BackPressed() override { OnNextButton(); }

  void OnNextButton();
  // Where the page's next leads.
  virtual void GoNext() = 0;
  // The first page shows its picture at once and fades its button in; the others fade
  // the picture in first and leave the button as it is.
  virtual bool IsFirstPage() const { return false; }

  engine::Handle<engine::Transform> _transform;

 private:
  const int _openStep;
  const int _nextStep;
  engine::Sequence _animation;
};

class FirstInfoPopup final : public IntroComicPopup {
 public:
  FirstInfoPopup() : IntroComicPopup(12, 13) {}
  const char* TypeName() const override { return "FirstInfoPopup"; }

 protected:
  void GoNext() override;
  bool IsFirstPage() const override { return true; }
};

class SecondInfoPopup final : public IntroComicPopup {
 public:
  SecondInfoPopup() : IntroComicPopup(14, 15) {}
  const char* TypeName() const override { return "SecondInfoPopup"; }

 protected:
  void GoNext() override;
};

class ThirdInfoPopup final : public IntroComicPopup {
 public:
  static constexpr const char* ComicsShownKey = "ComicsShown";

  ThirdInfoPopup() : IntroComicPopup(16, 17) {}
  const char* TypeName() const override { return "ThirdInfoPopup"; }

 protected:
  void GoNext() override;
  void OnCloseComplete() override;

 private:
  void StartGame();
};
