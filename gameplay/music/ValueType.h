#pragma once
// Which value a music-event action sends with its message.
enum class ValueType { None = 0, Color = 1, Int = 2, Float = 3, String = 4, Vector3 = 5, SceneObject = 6 };
