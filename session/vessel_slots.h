#pragma once

#include "game/vessel.h"
#include "session/session_state.h"

namespace tolv {

// The program's 16 vessel slots, static storage for the whole run.
GameVessel* VesselSlots();

// Constructs every slot (each logs its size lines); call once at start.
void ConstructVesselSlots();

// Destroys the slots in reverse order; call once at exit.
void DestroyVesselSlots();

}  // namespace tolv
