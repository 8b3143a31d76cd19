#pragma once

#include <cstddef>
#include <cstdint>

#include "session/input.h"
#include "session/script.h"

namespace tolv {

// Plays a script into the input state, frame by frame, the same way wherever it is played:
// the runner, the window's replay and the picture renderer.

struct ScriptPlayer {
  const Script* script;
  size_t next;       // the first event not yet fed
  size_t nextCheck;  // the first check not yet passed
};

// One event as the window would have delivered it: a press of that button alone, released
// again at once; a key-down; a wheel turn.
void FeedScriptEvent(InputState* input, const ScriptEvent& event);

// Feeds every event of this frame, before the frame runs. Frames are fed in order.
void FeedScriptFrame(ScriptPlayer* player, int32_t frame, InputState* input);

// The check of frame, once that frame has run: the next check if it is that frame's
// (then passed), else nullptr.
const ScriptCheck* PassScriptCheck(ScriptPlayer* player, int32_t frame);

// Events not fed yet.
size_t ScriptEventsLeft(const ScriptPlayer& player);

// Events and checks still to come: the script plays until both are used up.
bool ScriptPlaying(const ScriptPlayer& player);

}  // namespace tolv
