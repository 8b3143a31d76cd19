#pragma once

namespace tolv {

// Angles in the world are radians held as floats.
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 2.0f * kPi;

}  // namespace tolv
