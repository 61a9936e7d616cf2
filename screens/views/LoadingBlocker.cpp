/*
 * Registers the three shared elements by name and ties the back-key lock to the blocker's time
 * outside the pool.
 */
#include "screens/views/LoadingBlocker.h"

#include "engine/Template.h"
#include "ui/views/BackManager.h"

namespace Tarnwick::UI {

void RegisterLoadingBlocker() {
  engine::ComponentRegistry::Register<LoadingBlocker>("LoadingBlocker");
  engine::ComponentRegistry::Register<LoadingIndicator>("LoadingIndicator");
  engine::ComponentRegistry::Register<ListViewContainer>(
      "ListViewContainer",
      [](engine::FieldTable<ListViewContainer>& t) { t.Field("_size", &ListViewContainer::_size); });
}

void LoadingBlocker::OnReceived() {
  // One flag and no count, so the latest take or release decides.
  BackManager::IsLocked = true;
}

void LoadingBlocker::OnReleased() {
  BackManager::IsLocked = false;
}

}  // namespace Tarnwick::UI
