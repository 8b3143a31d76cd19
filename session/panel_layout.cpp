#include "session/panel_layout.h"

namespace tolv {

namespace {

// Blend of a transition: `step` fifteenths of the way from `from` to `to`.
float Glide(int32_t step, float to, float from) {
  return (static_cast<float>(step) * to + static_cast<float>(kTransitionFrames - step) * from) /
         static_cast<float>(kTransitionFrames);
}

float TargetPanelX(const ShellState* shell, int32_t i, float targetWidth) {
  if (shell->vesselCount == 1) return (static_cast<float>(kScreenWidth) - shell->panelWidth) / 2.0f;
  return static_cast<float>(i) * targetWidth + kPanelGap * static_cast<float>(i + 1);
}

}  // namespace

float TargetPanelWidth(int32_t vesselCount) {
  if (vesselCount == 1) return kSinglePanelWidth;
  // 4-pixel gaps between the panels and at both ends.
  return (static_cast<float>(kScreenWidth) - kPanelGap * static_cast<float>(vesselCount + 1)) /
         static_cast<float>(vesselCount);
}

float RestingPanelX(int32_t vesselCount, int32_t i) {
  if (vesselCount == 1) return (kScreenWidth - kSinglePanelWidth) / 2.0f;
  return static_cast<float>(i) * TargetPanelWidth(vesselCount) +
         kPanelGap * static_cast<float>(i + 1);
}

int32_t PanelTopAt(float panelWidth) {
  return static_cast<int32_t>(static_cast<float>(kScreenMiddleY) - panelWidth / 2.0f);
}

int32_t PanelBottomAt(float panelWidth) {
  return static_cast<int32_t>(static_cast<float>(kScreenMiddleY) + panelWidth / 2.0f);
}

int32_t PanelTop(const ShellState* shell) {
  return PanelTopAt(shell->panelWidth);
}

int32_t PanelBottom(const ShellState* shell) {
  return PanelBottomAt(shell->panelWidth);
}

void LayoutPanels(ShellState* shell) {
  const int32_t step = shell->transitionStep;
  const float width = TargetPanelWidth(shell->vesselCount);
  if (step == 0) {
    shell->panelWidth = width;
    shell->prevPanelWidth = width;
  } else {
    shell->panelWidth = Glide(step, width, shell->prevPanelWidth);
  }
  for (int32_t i = 0; i < shell->vesselCount; ++i) {
    // A single panel is centred with this frame's width, so it grows about its middle.
    const float x = TargetPanelX(shell, i, width);
    if (step == 0) {
      shell->panelX[i] = x;
      shell->prevPanelX[i] = x;
    } else {
      shell->panelX[i] = Glide(step, x, shell->prevPanelX[i]);
    }
  }
  if (step != 0) shell->transitionStep = step >= kTransitionFrames ? 0 : step + 1;
}

}  // namespace tolv
