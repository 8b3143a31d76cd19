#pragma once

#include <cstdint>

namespace tolv {

// The drawing area every frame is laid out on and drawn into: 1,024 x 768 pixels, x right,
// y down, origin top left. The window shows it scaled to fit.
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;
constexpr int32_t kScreenMiddleY = kScreenHeight / 2;  // the row of panels is centred on it

}  // namespace tolv
