#include "gameplay/hints/CutSceneController.h"

#include "engine/Template.h"

namespace {
engine::RegisterComponent<CutSceneController> kComponent("CutSceneController");
}  // namespace
