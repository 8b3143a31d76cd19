#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Walks the closed loops of a rock's outline. Each byte of the rock's areaVertex block is
// the running vertex total up to and including that area; the block ends with 0. The
// visitor gets the area's vertex range [begin, end), relative to the rock's own blocks.
template <typename Visit>
void VisitAreas(const Rock* rock, Visit&& visit) {
  const int8_t* total = rock->owner->areaVertex + rock->areaStart;
  int begin = 0;
  for (; *total != 0; ++total) {
    const int end = *total;
    visit(begin, end);
    begin = end;
  }
}

}  // namespace tolv
