#include "session/panels.h"

#include <cmath>

#include "game/game_setup.h"
#include "shape/angles.h"
#include "session/panel_layout.h"

namespace tolv {

namespace {

// The copy's piece is turned by one degree so the two games soon part ways.
constexpr float kOneDegree = kPi / 180.0f;

constexpr int32_t kNewCopyFade = 5;  // a new copy's mark starts dim

// The first live panel whose span holds the click, both edges included; -1 for none.
int32_t PanelAt(const SessionState* session, int32_t x, int32_t y) {
  if (y < PanelTop(session) || y > PanelBottom(session)) return -1;
  const float fx = static_cast<float>(x);
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    if (session->panelX[i] <= fx && fx <= session->panelX[i] + session->panelWidth) return i;
  }
  return -1;
}

// A glide starts from where the panels stand now. The layout only notes its starting point
// while idle, and a click in the very frame after a glide has landed comes before any idle
// layout, so the start is taken here; the moved vessels then set their own.
void NoteGlideStart(SessionState* session) {
  session->prevPanelWidth = session->panelWidth;
  for (int32_t i = 0; i < session->vesselCount; ++i) session->prevPanelX[i] = session->panelX[i];
}

void Restart(SessionState* session) {
  session->gameOverLatch = false;
  session->vesselCount = 1;
  session->panelFade[0] = kFullFade;
  // The random source goes on from where it stood; the old sum stays up until the next start.
  InitGame(&session->vessels[0], 0);
}

}  // namespace

void InitSessionState(SessionState* session, GameVessel* slots) {
  *session = SessionState{};
  session->vessels = slots;
  session->vesselCount = 1;
  session->panelWidth = kSinglePanelWidth;
  session->prevPanelWidth = kSinglePanelWidth;
  session->panelX[0] = RestingPanelX(1, 0);
  session->prevPanelX[0] = session->panelX[0];
  session->panelFade[0] = kFullFade;
}

void BrightenPanelMarks(SessionState* session) {
  for (int32_t u = 0; u < session->vesselCount; ++u) {
    if (session->panelFade[u] < kFullFade) ++session->panelFade[u];
  }
}

void ApplyClick(SessionState* session, InputState* input) {
  const int32_t buttons = input->clickButtons;
  input->clickButtons = 0;
  if (session->transitionStep != 0) return;  // panels are gliding: the click is lost
  const int32_t i = PanelAt(session, input->clickX, input->clickY);
  if (i < 0) return;
  // A right press while the left button is held carries the left bit and splits.
  if (buttons & kButtonLeft) {
    SplitVessel(session, i);
  } else {
    RemoveVessel(session, i);
  }
}

void NudgeFingerOntoPanel(const SessionState* session, InputState* input) {
  if (input->clickButtons == 0 || !input->clickByFinger) return;
  const int32_t x = input->clickX;
  const int32_t y = input->clickY;
  if (PanelAt(session, x, y) >= 0 || y < PanelTop(session) || y > PanelBottom(session)) return;
  // The gaps and the row's margins are 4 pixels wide: no farther than that from a panel.
  constexpr float kReach = 4.0f;
  const float fx = static_cast<float>(x);
  float nearest = kReach + 1.0f;
  int32_t onto = x;
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    const float left = session->panelX[i];
    const float right = left + session->panelWidth;
    if (fx < left && left - fx < nearest) {
      nearest = left - fx;
      onto = static_cast<int32_t>(std::ceil(left));
    } else if (fx > right && fx - right < nearest) {
      nearest = fx - right;
      onto = static_cast<int32_t>(std::floor(right));
    }
  }
  if (nearest <= kReach) input->clickX = onto;
}

void SplitVessel(SessionState* session, int32_t i) {
  if (session->vesselCount >= kMaxVessels) return;
  GameVessel* slots = session->vessels;
  if (slots[i].frame < 0) {  // the first click on the title screen starts the game
    slots[i].frame = 0;
    session->scoreSum = 0;
  }
  NoteGlideStart(session);
  for (int32_t j = session->vesselCount; j > i; --j) {
    CopyGameVessel(&slots[j - 1], &slots[j]);
    session->prevPanelX[j] = session->panelX[j - 1];
    session->panelFade[j] = kFullFade;
  }
  slots[i + 1].playerRock->angle += kOneDegree;
  session->panelFade[i + 1] = kNewCopyFade;
  session->vesselCount += 1;
  session->transitionStep = 1;
}

void RemoveVessel(SessionState* session, int32_t i) {
  if (session->vesselCount > 1) {
    GameVessel* slots = session->vessels;
    NoteGlideStart(session);
    for (int32_t j = i; j < session->vesselCount - 1; ++j) {
      CopyGameVessel(&slots[j + 1], &slots[j]);
      session->prevPanelX[j] = session->panelX[j + 1];
      session->panelFade[j] = kFullFade;
    }
    session->vesselCount -= 1;
    session->transitionStep = 1;
  } else if (session->gameOverLatch) {
    Restart(session);
  }
}

}  // namespace tolv
