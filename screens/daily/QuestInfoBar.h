#pragma once
// A banner that slides in with the title of each claimed quest and slides back out;
// claims made while one shows wait their turn, so two banners never overlap.
#include <deque>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/QuestData.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"

class QuestInfoBar final : public Tarnwick::UI::Element {
 public:
  static constexpr float kShownY = -1.5f;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kShowTime = 5.0f;

  const char* TypeName() const override { return "QuestInfoBar"; }

  engine::Handle<Tarnwick::UI::Text> _infoText;
  float _originPositionY = 0;
  std::deque<engine::Sequence> _queue;
  engine::Sequence _currentSequence;
  int32_t _counter = 0;

  // Keeps its resting place and follows the claims; once, from the popup's creation.
  void Init();
  void OnDestroy() override;
  void Show(const QuestData& quest);

 private:
  bool _inited = false;
  engine::Subscription _completed;
};
