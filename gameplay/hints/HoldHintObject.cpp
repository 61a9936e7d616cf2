/*
 * Toggles the container of a hold banner: Setup shows it unless hard mode is active, and Touched
 * hides it. HintBase supplies the timing of both calls.
 */
#include "gameplay/hints/HoldHintObject.h"

#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"

void RegisterHoldHintObject() {
  engine::ComponentRegistry::Register<HoldHintObject>(
      "HoldHintObject",
      [](engine::FieldTable<HoldHintObject>& f) { f.Field("_container", &HoldHintObject::_container); });
}

void HoldHintObject::Setup() {
  if (auto* c = _container.Get()) c->SetActive(!GamePlusController::IsActive());
}

void HoldHintObject::Touched() {
  if (auto* c = _container.Get()) c->SetActive(false);
}
