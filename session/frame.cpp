#include "session/frame.h"

#include "game/game_rules.h"
#include "game/game_setup.h"
#include "game/random.h"
#include "physics/physics_step.h"
#include "session/panel_layout.h"
#include "session/panels.h"
#include "session/score_keeping.h"

namespace tolv {

namespace {

void ReadPauseKey(ShellState* shell, InputState* input) {
  if (input->lastKey == 0) return;
  // Only the last key since the previous frame counts: space then another key is no toggle.
  if (input->lastKey == kKeySpace) shell->paused = !shell->paused;
  input->lastKey = 0;
}

void ReadWheel(ShellState* shell, InputState* input) {
  if (input->wheelDelta == 0) return;
  shell->paused = input->wheelDelta < 0;  // forward resumes, backward pauses
  input->wheelDelta = 0;
}

void Simulate(ShellState* shell) {
  GameVessel* slots = shell->vessels;
  for (int32_t i = 0; i < shell->vesselCount; ++i) {
    StepPhysics(&slots[i], 0);
    StepPhysics(&slots[i], 1);
  }
  for (int32_t i = 0; i < shell->vesselCount; ++i) {
    const int32_t scoreBefore = slots[i].score;
    UpdateGame(&slots[i]);
    KeepScore(shell, &slots[i], scoreBefore);
  }
}

}  // namespace

void StartShell(ShellState* shell, InputState* input, GameVessel* slots, int32_t seed) {
  InitGame(&slots[0], 0);
  Seed(&slots[0].random, seed);
  *input = InputState{};
  InitShellState(shell, slots);
}

void SimulateFrame(ShellState* shell, InputState* input) {
  // The pause flag is still the one the last frame was drawn under: its history row was
  // drawn with the marks as they stood, and they brighten now, before this frame's click
  // can add a dim one.
  if (!shell->paused) BrightenPanelMarks(shell);
  if (input->clickButtons != 0) ApplyClick(shell, input);
  ReadPauseKey(shell, input);
  ReadWheel(shell, input);
  if (!shell->paused) Simulate(shell);
  LayoutPanels(shell);
}

}  // namespace tolv
