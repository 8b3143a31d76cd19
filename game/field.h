#pragma once

namespace tolv {

// The play field, 0 .. 192 on both axes in world units, and the square wall that stands
// around it, centred on the field's middle like the fence inside it.
constexpr int kFieldSize = 192;
constexpr float kFieldCentre = 96.0f;
constexpr float kWallHalfSide = 144.0f;
constexpr float kWallMin = kFieldCentre - kWallHalfSide;  // -48 on both axes
constexpr float kWallMax = kFieldCentre + kWallHalfSide;  // 240

}  // namespace tolv
