#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/vessel.h"

namespace tolv {

// Hand-made vessels for drawing tests: rocks are given straight as world outlines.

// Empties every rock slot of the vessel and sets its game fields.
void ClearTestVessel(GameVessel* vessel, int32_t frame, int32_t score, int32_t gameOver);

// Puts a rock in play at slot index with one closed area per list of world points.
void PlaceTestRock(GameVessel* vessel, int32_t index, uint32_t kind,
                   std::initializer_list<std::initializer_list<Vec2>> areas);

}  // namespace tolv
