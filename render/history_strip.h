#pragma once

#include <cstdint>

#include "session/session_state.h"

namespace tolv {

// The history strip: one row per unpaused frame, newest first; the screen shows its newest
// 768 rows.
//
// Kept as a ring: each frame draws only its own row and puts it at the next place of a
// ring of 1,024 rows in HistoryTextures[0], read as two columns of 512 (ring row s is
// texel row s % 512 of the left column for s below 512, of the right one above); the
// strip is shown from the ring in as many pieces as its wrap needs. The row is drawn
// where the strip's newest row always was, at the top left of HistoryTextures[1], so its
// marks land exactly as they always did, and copied texel for pixel into its place: the
// picture of a strip whose 1,024 rows move down one row a frame, at 256 pixels a frame
// instead of 512 x 512.

constexpr int32_t kHistoryRingRows = 1024;
constexpr int32_t kHistoryWidth = 256;

// A plain record: where the newest row lies and, per ring row, the columns its marks may
// reach; outside them a row is opaque black.
struct HistoryStrip {
  int32_t newest;                        // the ring row of the newest row
  int16_t markedFrom[kHistoryRingRows];  // the first column marked
  int16_t markedTo[kHistoryRingRows];    // and the column after the last; none: equal
};

// Says that the ring row holding strip row k (0 the newest) may be marked anywhere, as
// after drawing into it by hand.
void MarkWholeRow(HistoryStrip* strip, int32_t k);

// A black strip: the textures it draws into cleared.
void StartHistory(HistoryStrip* strip);

// Adds this frame's row at the top of the strip: opaque black, with one mark per panel
// under the middle half of the panel, at one eighth scale, as bright as the panel's fade.
// Not called while paused.
void UpdateHistory(const SessionState* session, HistoryStrip* strip);

// The newest 768 rows in a 256-pixel band in the middle of the current target, newest at
// the top, texel for pixel.
void DrawHistoryStrip(const HistoryStrip* strip);

}  // namespace tolv
