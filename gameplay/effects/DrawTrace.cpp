/*
 * Registers the marker under its type name, with no fields to read.
 */
#include "gameplay/effects/DrawTrace.h"

#include "engine/Template.h"

void RegisterDrawTrace() {
  engine::ComponentRegistry::Register<DrawTrace>("DrawTrace");
}
