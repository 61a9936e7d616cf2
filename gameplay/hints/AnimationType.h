#pragma once
// What a level hint teaches: a single tap or a hold.

enum class AnimationType : int { Tap = 0, Hold = 1 };
