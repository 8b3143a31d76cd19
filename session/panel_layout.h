#pragma once

#include <cstdint>

#include "session/screen_area.h"
#include "session/session_state.h"

namespace tolv {

// Where the panels stand on the drawing area.

constexpr float kSinglePanelWidth = 512.0f;
constexpr float kPanelGap = 4.0f;

// The width every panel glides to for the current vessel count.
float TargetPanelWidth(int32_t vesselCount);

// Where panel i of a row of vesselCount stands once the row has come to rest.
float RestingPanelX(int32_t vesselCount, int32_t i);

// Top and bottom pixel rows of panels of the given width, cut toward zero (both inside
// the panel), and of every panel this frame.
int32_t PanelTopAt(float panelWidth);
int32_t PanelBottomAt(float panelWidth);
int32_t PanelTop(const SessionState* session);
int32_t PanelBottom(const SessionState* session);

// Sets this frame's panel widths and positions, advancing a running transition by one step;
// runs every frame, paused or not.
void LayoutPanels(SessionState* session);

}  // namespace tolv
