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

void ReadPauseKey(SessionState* session, InputState* input) {
  if (input->lastKey == 0) return;
  // Only the last key since the previous frame counts: space then another key is no toggle.
  if (input->lastKey == kKeySpace) session->paused = !session->paused;
  input->lastKey = 0;
}

void ReadWheel(SessionState* session, InputState* input) {
  if (input->wheelDelta == 0) return;
  session->paused = input->wheelDelta < 0;  // forward resumes, backward pauses
  input->wheelDelta = 0;
}

void Simulate(SessionState* session) {
  GameVessel* slots = session->vessels;
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    StepPhysics(&slots[i], 0);
    StepPhysics(&slots[i], 1);
  }
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    const int32_t scoreBefore = slots[i].score;
    UpdateGame(&slots[i]);
    KeepScore(session, &slots[i], scoreBefore);
  }
}

}  // namespace

void StartSession(SessionState* session, InputState* input, GameVessel* slots, int32_t seed) {
  InitGame(&slots[0], 0);
  Seed(&slots[0].random, seed);
  *input = InputState{};
  InitSessionState(session, slots);
}

void SimulateFrame(SessionState* session, InputState* input) {
  // The pause flag is still the one the last frame was drawn under: its history row was
  // drawn with the marks as they stood, and they brighten now, before this frame's click
  // can add a dim one.
  if (!session->paused) BrightenPanelMarks(session);
  if (input->clickButtons != 0) ApplyClick(session, input);
  ReadPauseKey(session, input);
  ReadWheel(session, input);
  if (!session->paused) Simulate(session);
  LayoutPanels(session);
}

}  // namespace tolv
