#pragma once
// What an AdditionalElements object does to the runner.
enum class ElementType : int { Trampoline = 0, GravityReverse = 1 };
