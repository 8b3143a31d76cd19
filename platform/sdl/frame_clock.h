#pragma once

#include <cstdint>

namespace tolv {

constexpr uint32_t kFramePeriodMs = 16;

// True once the millisecond clock has reached the deadline. Compared as a signed
// difference so the clock's wrap-around after 49.7 days neither stalls nor races the loop.
inline bool FrameIsDue(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) >= 0;
}

}  // namespace tolv
