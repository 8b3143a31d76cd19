#pragma once

#include <cstdint>

#include "game/vessel.h"

namespace tolv {

// Draws one vessel into its size x size panel at (x, y) on the back buffer: the rocks'
// outlines glowing on black (the piece yellow, targets red, the rest white, fading rocks
// ever fainter), added onto the screen, and the vessel's score above the panel's top right
// once its game has started. size is at most 512. Leaves the back buffer as the target
// and the blend at source alpha / inverse source alpha.
void DrawVessel(const GameVessel* vessel, int32_t x, int32_t y, int32_t size);

// The two halves of that: the glowing outlines at panel scale into the current target,
// origin at its top left; and the score above the panel's top right, once the game has
// started.
void DrawVesselOutlines(const GameVessel* vessel, int32_t size);
void DrawVesselScore(const GameVessel* vessel, int32_t x, int32_t y, int32_t size);

}  // namespace tolv
