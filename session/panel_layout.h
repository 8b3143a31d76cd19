#pragma once

#include <cstdint>

#include "session/shell_state.h"

// Where the panels stand on the 1,024 x 768 drawing area.

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenMiddleY = 384.0f;
constexpr float kSinglePanelWidth = 512.0f;
constexpr float kPanelGap = 4.0f;

// The width every panel glides to for the current vessel count.
float TargetPanelWidth(int32_t vesselCount);

// Top and bottom pixel rows of every panel this frame (both inside the panel).
int32_t PanelTop(const ShellState* shell);
int32_t PanelBottom(const ShellState* shell);

// Sets this frame's panel widths and positions, advancing a running transition by one step;
// runs every frame, paused or not.
void LayoutPanels(ShellState* shell);
