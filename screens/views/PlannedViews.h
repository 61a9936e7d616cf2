#pragma once
// Stand-ins for the registered views whose classes do not exist yet. A stand-in only
// names its view and its stack, so the tables can list every view now: the loading page
// loads each path, and a missing template is reported there with its path. A view's
// real class replaces its stand-in here and in its table row when it is built (a real
// view loaded from a path already registers under its own class).
#include "ui/views/ViewInterfaces.h"

namespace Tarnwick::UI::Planned {

struct GamePlusPage : PageKind {};

struct ChangeCharactersPopup : PopupKind {};
struct GameOverPopup : PopupKind {};
struct GamePlusLevelFinish : PopupKind {};
struct HardModeGameOverPopup : PopupKind {};
struct PausePopup : PopupKind {};
struct UpgradePopup : PopupKind {};

}  // namespace Tarnwick::UI::Planned
