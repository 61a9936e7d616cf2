#pragma once
// A row of small badges, one per coin booster held (the subscription's own booster has
// none), each with the time left; hidden while hard mode runs.
#include <memory>
#include <utility>
#include <vector>

#include "core/TickTimer.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "meta/rewards/BoosterData.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class BoostersView final : public Tarnwick::UI::Element,
                           public Tarnwick::UI::IReceivable,
                           public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "BoostersView"; }

  engine::Handle<Tarnwick::UI::Text> _timeText;
  engine::Handle<engine::SpriteBase> _icon;
  bool UnlimitedBooster = false;
  BoosterData _data;
  std::unique_ptr<TickTimer> _timer;

  void Init(const BoosterData& data);
  void OnReceived() override;
  void OnReleased() override;
  void OnDestroy() override;

  // "1D", "2H", "2M" or "59S": the largest whole unit left.
  static std::string Label(int seconds);

 private:
  void StartTimer(int seconds);
  void StopTimer();
  void OnChanged(const BoosterData& data);
  engine::Subscription _changed;
};

class BoosterVisualController final : public Tarnwick::UI::Element {
 public:
  static constexpr float BoosterStepPosition = 2.95f;
  static constexpr float kLimitedStep = 1.1f;

  const char* TypeName() const override { return "BoosterVisualController"; }

  engine::Handle<engine::Transform> _container;
  // In the order the badges were added.
  std::vector<std::pair<BoosterData, engine::Handle<BoostersView>>> Views;

  void Awake() override;
  void OnDestroy() override;
  void AddView(const BoosterData& data);
  void RemoveView(const BoosterData& data);

 private:
  void Place(BoostersView* view, int index);
  void ShowForMode();
  std::vector<engine::Subscription> _subs;
  engine::Subscription _added, _removed, _mode;
};
