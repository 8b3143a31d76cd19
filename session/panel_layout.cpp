/*
 * Computes the panels' width, left edges and vertical extent from the vessel count, and glides
 * them to a new layout over kTransitionFrames steps. LayoutPanels stores the results in the
 * session; at step 0 it also saves them as the prev values, the starting point of the next glide.
 * Top and bottom follow from the current width, so a panel is as high as it is wide.
 */
#include "session/panel_layout.h"

namespace tolv {

namespace {

// Blend of a transition: `step` fifteenths of the way from `from` to `to`.
float Glide(int32_t step, float to, float from) {
  // Step 5 of 15 from 100 to 40 gives (5 * 40 + 10 * 100) / 15 = 80; the last step gives exactly
  // the target.
  return (static_cast<float>(step) * to + static_cast<float>(kTransitionFrames - step) * from) /
         static_cast<float>(kTransitionFrames);
}

// For a single panel this reads session->panelWidth, so LayoutPanels must set the width before it
// asks for positions.
float TargetPanelX(const SessionState* session, int32_t i, float targetWidth) {
  if (session->vesselCount == 1) return (static_cast<float>(kScreenWidth) - session->panelWidth) / 2.0f;
  return static_cast<float>(i) * targetWidth + kPanelGap * static_cast<float>(i + 1);
}

}  // namespace

float TargetPanelWidth(int32_t vesselCount) {
  if (vesselCount == 1) return kSinglePanelWidth;
  // 4-pixel gaps between the panels and at both ends.
  return (static_cast<float>(kScreenWidth) - kPanelGap * static_cast<float>(vesselCount + 1)) /
         static_cast<float>(vesselCount);
}

// Works from the resting width alone, so the answer is the same in the middle of a transition. Two
// panels are 506 wide and start at 4 and 514, leaving 4 at the right end.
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

int32_t PanelTop(const SessionState* session) {
  return PanelTopAt(session->panelWidth);
}

int32_t PanelBottom(const SessionState* session) {
  return PanelBottomAt(session->panelWidth);
}

void LayoutPanels(SessionState* session) {
  const int32_t step = session->transitionStep;
  const float width = TargetPanelWidth(session->vesselCount);
  if (step == 0) {
    session->panelWidth = width;
    session->prevPanelWidth = width;
  } else {
    // The prev values stay untouched during a glide: each frame blends from the same start, not
    // from the previous frame's result.
    session->panelWidth = Glide(step, width, session->prevPanelWidth);
  }
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    // A single panel is centred with this frame's width, so it grows about its middle.
    const float x = TargetPanelX(session, i, width);
    if (step == 0) {
      session->panelX[i] = x;
      session->prevPanelX[i] = x;
    } else {
      session->panelX[i] = Glide(step, x, session->prevPanelX[i]);
    }
  }
  // Steps run up to kTransitionFrames, then return to 0; the next call, at rest, saves the reached
  // layout as the prev values.
  if (step != 0) session->transitionStep = step >= kTransitionFrames ? 0 : step + 1;
}

}  // namespace tolv
