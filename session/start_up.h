#pragma once

namespace tolv {

// What every program of the game does first, so the game and the headless runner start up
// alike: the 16 vessel slots constructed (each logging its own size lines), then the six
// size lines of the records the game keeps.
void StartUpVesselSlots();

}  // namespace tolv
