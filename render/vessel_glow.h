#pragma once

#include <cstdint>

#include "game/vessel.h"
#include "render/vessel_renderer.h"

namespace tolv {

// The outlines' glow from their centre lines: each segment's centre line is drawn once
// into a map of which segments cover each pixel, and the glow of every panel pixel is then
// worked out in one pass from the map pixels around it, the nine lines of every segment
// blended as the canvas would blend them, straight onto the screen. A few primitives per
// segment fewer than nine lines each, the same picture but where outlines cross or touch.

// The renderer's switch: the glow from centre lines, or every segment as nine lines, the
// way the picture is defined (the default).
enum class GlowDrawing { FromCentreLines, LineByLine };
void SetGlowDrawing(GlowDrawing drawing);
GlowDrawing CurrentGlowDrawing();

// The map and the rock table; false when they cannot be made.
bool GlowInit();
void GlowShutdown();

// As DrawVesselRow, through the outline map; a vessel the map cannot take is drawn line
// by line, as DrawVessel draws it. extents as MeasureVesselOutlines gives them.
void DrawGlowingRow(const GameVessel* vessels, int32_t count, const int32_t* left, int32_t top,
                    int32_t size, const OutlineExtent* extents);

}  // namespace tolv
