#pragma once
// The state of one view. Only Close and Open are ever written; a view still reads
// Close while it animates open.
enum class ViewState { Close = 0, Closed = 1, Closing = 2, Stack = 3, Open = 4, Opened = 5, Opening = 6 };

namespace Tarnwick::UI {

// When a page's scene object is active; only the page stack reads it.
enum class ActiveBehaviour { AlwaysActive = 0, ActiveOnLoad = 1, ActiveOnShow = 2 };

}  // namespace Tarnwick::UI
