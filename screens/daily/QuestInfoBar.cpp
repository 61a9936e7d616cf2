/*
 * Shows a banner per completed quest, one at a time. Init subscribes Show to the controller's
 * event, and Show builds a full paused sequence for the quest, then plays it or queues it. A
 * finished sequence starts the next from the front of the queue, so quests appear in the order
 * they arrived. Init has to run before Show, because the way out returns to the height it stores.
 */
#include "screens/daily/QuestInfoBar.h"

#include <utility>

#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/DailyQuestsController.h"
#include "screens/daily/DailyQuestsPopup.h"

void QuestInfoBar::Init() {
  // A second subscription would show the same quest twice.
  if (_inited) return;
  _inited = true;
  // The resting place is kept in the parent's space: the popup is parked far away while
  // closed, and a world height taken then would send the banner off with it.
  _originPositionY = transform()->localPosition().y;
  engine::Handle<QuestInfoBar> self(this);
  _completed = DailyQuestsController::QuestCompleted.Add([self](const QuestData& quest) {
    if (auto* bar = self.Get()) bar->Show(quest);
  });
}

void QuestInfoBar::OnDestroy() {
  DailyQuestsController::QuestCompleted.Remove(_completed);
  _currentSequence.Kill();
  for (auto& s : _queue) s.Kill();
  _queue.clear();
}

void QuestInfoBar::Show(const QuestData& quest) {
  engine::Handle<QuestInfoBar> self(this);
  engine::Transform* t = transform();
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(engine::TransformTweens::DOLocalMoveY(t, kShownY, kSlideTime).SetEase(engine::Ease::OutExpo))
      .AppendInterval(kShowTime)
      .Append(engine::TransformTweens::DOLocalMoveY(t, _originPositionY, kSlideTime)
                  .SetEase(engine::Ease::InExpo));
  // The title is written when the sequence starts, since a queued banner shares its text with the
  // one on screen.
  seq.OnStart([self, quest] {
    if (auto* bar = self.Get())
      if (auto* text = bar->_infoText.Get()) text->SetValue(DailyQuestsPopup::Title(quest));
  });
  // One banner takes 0.5 + 5 + 0.5 = 6 seconds, then hands over.
  seq.OnComplete([self] {
    QuestInfoBar* bar = self.Get();
    if (!bar || bar->_queue.empty()) return;
    bar->_currentSequence = std::move(bar->_queue.front());
    bar->_queue.pop_front();
    bar->_currentSequence.Play();
  });
  seq.Pause();
  if (_currentSequence.IsActive() && _currentSequence.IsPlaying()) {
    _queue.push_back(seq);
    return;
  }
  _currentSequence = seq;
  _currentSequence.Play();
}

void RegisterQuestInfoBar() {
  engine::ComponentRegistry::Register<QuestInfoBar>("QuestInfoBar", [](engine::FieldTable<QuestInfoBar>& t) {
    t.Field("_infoText", &QuestInfoBar::_infoText);
  });
}
