#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Records or deepens the contact of a's vertex in b; nx, ny is b's inward world normal.
// Returns the entry to fill in, or nullptr when nothing was written.
Pair* RecordContact(Rock* b, Rock* a, int32_t vertexId, float px, float py, float nx, float ny,
                    float depth);

// Resumable lookup: the next contact of rock a with rock b (b < 0: any partner).
Pair* FindPair(RockBase* base, int32_t a, int32_t b, bool restart);

}  // namespace tolv
