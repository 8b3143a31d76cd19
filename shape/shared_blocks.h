#pragma once

#include "shape/rock_base.h"

namespace tolv {

// Identical outlines share their body-space and area blocks. These find another live rock
// of the same owner whose block holds the same bytes as this rock's, lowest slot first.

// Same vertex count, same inverted flag (its edges are stored negated) and bit-identical
// body-space vertices.
const Rock* FindVertexBlockTwin(const Rock* rock);

// Same number of areas and the same area bytes (the closing 0 not compared).
const Rock* FindAreaBlockTwin(const Rock* rock);

}  // namespace tolv
