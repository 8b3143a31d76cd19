#include "session/panels.h"

#include "game/game_setup.h"
#include "shape/angles.h"
#include "session/panel_layout.h"

namespace tolv {

namespace {

// The copy's piece is turned by one degree so the two games soon part ways.
constexpr float kOneDegree = kPi / 180.0f;

constexpr int32_t kNewCopyFade = 5;  // a new copy's mark starts dim

// The first live panel whose span holds the click, both edges included; -1 for none.
int32_t PanelAt(const ShellState* shell, int32_t x, int32_t y) {
  if (y < PanelTop(shell) || y > PanelBottom(shell)) return -1;
  const float fx = static_cast<float>(x);
  for (int32_t i = 0; i < shell->vesselCount; ++i) {
    if (shell->panelX[i] <= fx && fx <= shell->panelX[i] + shell->panelWidth) return i;
  }
  return -1;
}

// A glide starts from where the panels stand now. The layout only notes its starting point
// while idle, and a click in the very frame after a glide has landed comes before any idle
// layout, so the start is taken here; the moved vessels then set their own.
void NoteGlideStart(ShellState* shell) {
  shell->prevPanelWidth = shell->panelWidth;
  for (int32_t i = 0; i < shell->vesselCount; ++i) shell->prevPanelX[i] = shell->panelX[i];
}

void Restart(ShellState* shell) {
  shell->gameOverLatch = false;
  shell->vesselCount = 1;
  shell->panelFade[0] = kFullFade;
  // The random source goes on from where it stood; the old sum stays up until the next start.
  InitGame(&shell->vessels[0], 0);
}

}  // namespace

void InitShellState(ShellState* shell, GameVessel* slots) {
  *shell = ShellState{};
  shell->vessels = slots;
  shell->vesselCount = 1;
  shell->panelWidth = kSinglePanelWidth;
  shell->prevPanelWidth = kSinglePanelWidth;
  shell->panelX[0] = RestingPanelX(1, 0);
  shell->prevPanelX[0] = shell->panelX[0];
  shell->panelFade[0] = kFullFade;
}

void BrightenPanelMarks(ShellState* shell) {
  for (int32_t u = 0; u < shell->vesselCount; ++u) {
    if (shell->panelFade[u] < kFullFade) ++shell->panelFade[u];
  }
}

void ApplyClick(ShellState* shell, InputState* input) {
  const int32_t buttons = input->clickButtons;
  input->clickButtons = 0;
  if (shell->transitionStep != 0) return;  // panels are gliding: the click is lost
  const int32_t i = PanelAt(shell, input->clickX, input->clickY);
  if (i < 0) return;
  // A right press while the left button is held carries the left bit and splits.
  if (buttons & kButtonLeft) {
    SplitVessel(shell, i);
  } else {
    RemoveVessel(shell, i);
  }
}

void SplitVessel(ShellState* shell, int32_t i) {
  if (shell->vesselCount >= kMaxVessels) return;
  GameVessel* slots = shell->vessels;
  if (slots[i].frame < 0) {  // the first click on the title screen starts the game
    slots[i].frame = 0;
    shell->scoreSum = 0;
  }
  NoteGlideStart(shell);
  for (int32_t j = shell->vesselCount; j > i; --j) {
    CopyGameVessel(&slots[j - 1], &slots[j]);
    shell->prevPanelX[j] = shell->panelX[j - 1];
    shell->panelFade[j] = kFullFade;
  }
  slots[i + 1].playerRock->angle += kOneDegree;
  shell->panelFade[i + 1] = kNewCopyFade;
  shell->vesselCount += 1;
  shell->transitionStep = 1;
}

void RemoveVessel(ShellState* shell, int32_t i) {
  if (shell->vesselCount > 1) {
    GameVessel* slots = shell->vessels;
    NoteGlideStart(shell);
    for (int32_t j = i; j < shell->vesselCount - 1; ++j) {
      CopyGameVessel(&slots[j + 1], &slots[j]);
      shell->prevPanelX[j] = shell->panelX[j + 1];
      shell->panelFade[j] = kFullFade;
    }
    shell->vesselCount -= 1;
    shell->transitionStep = 1;
  } else if (shell->gameOverLatch) {
    Restart(shell);
  }
}

}  // namespace tolv
