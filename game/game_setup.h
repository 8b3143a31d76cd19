#pragma once

#include <cstdint>

#include "game/vessel.h"

// Puts the vessel into the opening position: wall, fence and the player's piece.
void InitGame(GameVessel* vessel, int32_t score);

// AddRock with a clean game tag; returns the index or AddRock's negative result.
int CreateRock(RockBase* base, uint8_t state, uint32_t flags, float mass, float inertia, float x,
               float y, float angle, float scaleX, float scaleY, int count, const Vec2* points,
               float margin, uint8_t placementMode, uint32_t category, uint32_t ignoreMask);

// Removes the tag's rock if it is in use. Returns 0.
int DiscardRock(RockTag* tag);
