#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "session/input.h"
#include "session/session_state.h"

namespace tolv {

// The row of vessels: the opening screen state and the two click actions on a panel.

// One panel 512 pixels wide at x = 256, no transition, summed score 0, no game over,
// panel 0's mark at full brightness. slots are the 16 vessel slots.
void InitSessionState(SessionState* session, GameVessel* slots);

// Brightens every live panel's history mark one step, up to full brightness: once for each
// frame whose history row was drawn.
void BrightenPanelMarks(SessionState* session);

// Applies the pending click (split on a left press, removal or restart otherwise) to the
// panel it hits; a click during a transition or outside every panel is dropped. Always
// leaves clickButtons at 0.
void ApplyClick(SessionState* session, InputState* input);

// A fingertip is wider than the 4-pixel gaps between panels, where a click does nothing: a
// finger's press that lands in a gap beside a panel, or in the margin at either end of the
// row, is moved onto the nearer panel's edge pixel, so that it splits or removes the vessel
// the player meant. A mouse's click there is left as it is.
void NudgeFingerOntoPanel(const SessionState* session, InputState* input);

// Copies live vessel i into the slot to its right, moving the rest of the row along; the
// copy's piece is turned by one degree. The first split on the title screen starts the game.
void SplitVessel(SessionState* session, int32_t i);

// Removes live vessel i, closing the row up; with a single vessel whose game is over,
// restarts it on the title screen instead.
void RemoveVessel(SessionState* session, int32_t i);

}  // namespace tolv
