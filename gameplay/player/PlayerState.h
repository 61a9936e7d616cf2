/*
 * Numbers the four runner states that PlayerController::ChangeCollider takes as its argument.
 */
#pragma once

enum class PlayerState : int { Run = 0, Jump = 1, Land = 2, Fall = 3 };
