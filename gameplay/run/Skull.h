#pragma once
// The pooled marker left where the runner died. It goes back to the pool when the level
// closes, unless the level manager already gave it back.
#include "engine/Event.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class Skull : public Tarnwick::UI::Element,
              public Tarnwick::UI::ICreatable,
              public Tarnwick::UI::IReceivable,
              public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "Skull"; }
  void OnCreate() override;
  void OnReceived() override { _inPool = false; }
  void OnReleased() override { _inPool = true; }
  void OnDestroy() override;
  bool InPool() const { return _inPool; }

 private:
  void OnCloseStart();
  engine::Subscription _closeStart;
  // Set by the pool's hooks: a copy is made (in the pool) and then handed out.
  bool _inPool = true;
};
