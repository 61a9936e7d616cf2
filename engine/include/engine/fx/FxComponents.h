#pragma once
// Registers the effect components ("ParticleSystem", "TrailRenderer", "Animation") and
// their fields with the template reader. Safe to call more than once; anything that
// loads effect templates calls it before the first load.
//
// Field forms in templates:
//   curves:        [[time, value], [time, value, inTangent, outTangent], ...]
//   MinMaxCurve:   3 (constant), [1, 2] (between two constants), or
//                  { "curve": [[0, 1], [1, 0]], "multiplier": 2 }
//   Gradient:      { "colorKeys": [{ "color": "#FFD700", "time": 0 }], "alphaKeys": [{ "alpha": 1, "time": 0
//   }],
//                    "mode": "Blend" }
//   MinMaxGradient: a colour, [colour, colour], or { "gradient": {...} }
namespace engine::fx {
void RegisterFxComponents();
}
