#pragma once
// The slide shows the game's screens open in the slide window.
#include <functional>
#include <vector>

#include "gameplay/hints/SlideData.h"

namespace ComicSlides {

// The hard mode's three-slide comic: ten planets that lost their beat, the runner who can
// bring it back, and the one-death rule.
std::vector<SlideData> HardMode();

// Opens the slide window on the hard-mode comic; closeAction runs once it has closed.
void OpenHardModeComic(std::function<void()> closeAction);

}  // namespace ComicSlides
