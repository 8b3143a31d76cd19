#pragma once

#include "shape/rock.h"

namespace tolv {

// Adds impulse (jx, jy) acting at world point (px, py).
void ApplyImpulse(Rock* rock, float px, float py, float jx, float jy);

// Impulses sampled every 4 units along the rock's outline, away from (cx, cy) for a
// positive strength and toward it for a negative one. range = FLT_MAX is unlimited.
void RadialPush(Rock* rock, float cx, float cy, float strength, float falloff, float range);

// The same push turned into velocity at once; earlier impulse sums are discarded.
void RadialPushNow(Rock* rock, float cx, float cy, float strength, float falloff, float range);

}  // namespace tolv
