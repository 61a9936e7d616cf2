/*
 * Registers the cutscene marker under its type name, without fields.
 */
#include "gameplay/hints/CutSceneController.h"

#include "engine/Template.h"

void RegisterCutSceneController() {
  engine::ComponentRegistry::Register<CutSceneController>("CutSceneController");
}
