#include "gameplay/effects/DrawTrace.h"

#include "engine/Template.h"

namespace {
engine::RegisterComponent<DrawTrace> kComponent("DrawTrace");
}
