#include "tools/script_gen/script_gen.h"

#include <cmath>
#include <cstdio>

#include "session/panel_layout.h"

namespace tolv {

namespace {

constexpr int32_t kMaxVessels = 16;
constexpr int32_t kClickDeadFrames = 15;  // clicks are dropped while the panels glide
constexpr int32_t kKeySpace = 32;
constexpr int32_t kWheelNotch = 120;

// splitmix64: small, fast and the same on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int32_t Below(int32_t n) { return n <= 1 ? 0 : static_cast<int32_t>(Next() % uint64_t(n)); }
  int32_t Between(int32_t low, int32_t high) { return low + Below(high - low + 1); }
  bool Chance(int32_t percent) { return Below(100) < percent; }

 private:
  uint64_t state_;
};

// What the player is after for a while: growing the row, playing with it, or clearing it
// down to one vessel and restarting.
enum class Phase { Grow, Churn, Shrink };

struct Generator {
  Rng rng;
  GenEventSink sink;
  void* context;
  int32_t frames;
  int32_t frame = 0;
  int32_t count = 1;           // vessels on screen as the session will have them
  int32_t lastChange = -1000;  // frame of the latest split or removal
  Phase phase = Phase::Grow;
  int32_t phaseEnd = 0;
  bool paused = false;  // as the session will have it after the current frame's input
  int32_t resumeAt = 0;
  int32_t frameKey = 0;    // the current frame's input: only the last key counts,
  int32_t frameWheel = 0;  // and the sign of the summed wheel

  void Emit(ScriptEventKind kind, int32_t a, int32_t b = 0) {
    if (kind == ScriptEventKind::Key) frameKey = a;
    if (kind == ScriptEventKind::Wheel) frameWheel += a;
    if (frame < frames) sink(ScriptEvent{frame, kind, a, b}, context);
  }
  // Moves on to a later frame once the session has read this frame's pause input.
  void AdvanceTo(int32_t next) {
    if (next <= frame) return;
    if (frameKey == kKeySpace) paused = !paused;
    if (frameWheel != 0) paused = frameWheel < 0;
    frameKey = 0;
    frameWheel = 0;
    frame = next;
  }
  bool Gliding() const { return frame - lastChange < kClickDeadFrames; }
};

// The panels of a row of count vessels at rest, as the session lays them out, and the rows
// a click may hit on them.
float PanelLeft(int32_t count, int32_t i) {
  return RestingPanelX(count, i);
}
float PanelWidth(int32_t count) {
  return TargetPanelWidth(count);
}
int32_t PanelTop(int32_t count) {
  return PanelTopAt(PanelWidth(count));
}
int32_t PanelBottom(int32_t count) {
  return PanelBottomAt(PanelWidth(count));
}

// A whole-pixel point on panel i, now and then exactly on its border.
void PointOnPanel(Generator* g, int32_t i, int32_t* x, int32_t* y) {
  const float left = PanelLeft(g->count, i);
  const int32_t x0 = static_cast<int32_t>(std::ceil(left));
  const int32_t x1 = static_cast<int32_t>(std::floor(left + PanelWidth(g->count)));
  const int32_t y0 = PanelTop(g->count);
  const int32_t y1 = PanelBottom(g->count);
  *x = g->rng.Between(x0, x1);
  *y = g->rng.Between(y0, y1);
  if (g->rng.Chance(8)) *x = g->rng.Chance(50) ? x0 : x1;
  if (g->rng.Chance(8)) *y = g->rng.Chance(50) ? y0 : y1;
}

// A click on a panel; the model follows the session: only clicks outside a glide count.
void ClickPanel(Generator* g, bool left) {
  int32_t x = 0;
  int32_t y = 0;
  PointOnPanel(g, g->rng.Below(g->count), &x, &y);
  g->Emit(left ? ScriptEventKind::Left : ScriptEventKind::Right, x, y);
  if (g->Gliding()) return;
  if (left && g->count < kMaxVessels) {
    ++g->count;
    g->lastChange = g->frame;
  } else if (!left && g->count > 1) {
    --g->count;
    g->lastChange = g->frame;
  }
}

// A click that hits no panel: in a gap, above or below the row, or off the window
// (a captured mouse reports negative or large positions).
void ClickNowhere(Generator* g) {
  const ScriptEventKind kind = g->rng.Chance(50) ? ScriptEventKind::Left : ScriptEventKind::Right;
  int32_t x = g->rng.Between(0, kScreenWidth - 1);
  int32_t y = g->rng.Chance(50) ? g->rng.Between(0, PanelTop(g->count) - 1)
                                : g->rng.Between(PanelBottom(g->count) + 1, kScreenHeight - 1);
  switch (g->rng.Below(3)) {
    case 0:
      if (g->count > 1) {  // the gap right of panel i, strictly between the two panels
        const int32_t i = g->rng.Below(g->count - 1);
        const float gapStart = PanelLeft(g->count, i) + PanelWidth(g->count);
        const float gapEnd = PanelLeft(g->count, i + 1);
        x = static_cast<int32_t>(std::floor(gapStart)) + 1;
        const int32_t last = static_cast<int32_t>(std::ceil(gapEnd)) - 1;
        if (x < last) x = g->rng.Between(x, last);
        y = g->rng.Between(PanelTop(g->count), PanelBottom(g->count));
      } else {  // beside the single panel
        x = g->rng.Chance(50) ? g->rng.Between(0, 255) : g->rng.Between(769, 1023);
        y = g->rng.Between(PanelTop(1), PanelBottom(1));
      }
      break;
    case 1:
      break;  // above or below the row
    default: {
      static constexpr int32_t kFar[] = {-1, -200, -32768, 1024, 5000, 65535};
      x = kFar[g->rng.Below(6)];
      y = g->rng.Chance(50) ? kFar[g->rng.Below(6)] : kScreenMiddleY;
    }
  }
  g->Emit(kind, x, y);
}

// A pause of a few frames to a few seconds, by key or wheel; resumed later by Resume.
void Pause(Generator* g) {
  switch (g->rng.Below(5)) {
    case 0:
    case 1:
      g->Emit(ScriptEventKind::Key, kKeySpace);
      break;
    case 2:  // a held space bar: several key-downs within one frame toggle once
      for (int32_t n = g->rng.Between(2, 5); n > 0; --n) g->Emit(ScriptEventKind::Key, kKeySpace);
      break;
    case 3:
      g->Emit(ScriptEventKind::Wheel, -kWheelNotch * g->rng.Between(1, 3));
      break;
    default:  // forward and back within one frame: nothing happens
      g->Emit(ScriptEventKind::Wheel, kWheelNotch);
      g->Emit(ScriptEventKind::Wheel, -kWheelNotch);
  }
  g->resumeAt = g->frame + g->rng.Between(3, 240);
}

void Resume(Generator* g) {
  if (g->rng.Chance(50)) {
    g->Emit(ScriptEventKind::Wheel, kWheelNotch * g->rng.Between(1, 3));
  } else {
    g->Emit(ScriptEventKind::Key, kKeySpace);
  }
}

// Some other key; Escape would end the run.
void OtherKey(Generator* g) {
  int32_t key = g->rng.Between(1, 255);
  if (key == 27) key = 'A';
  g->Emit(ScriptEventKind::Key, key);
}

void NextPhase(Generator* g) {
  const int32_t roll = g->rng.Below(10);
  // Games end soon among many vessels, so clearing the row to restart comes often.
  g->phase = roll < 4 ? Phase::Grow : (roll < 6 ? Phase::Churn : Phase::Shrink);
  g->phaseEnd = g->frame + (g->phase == Phase::Churn ? g->rng.Between(200, 1500) : 3000);
}

// The player's next move; the phase sets the odds.
void Act(Generator* g) {
  const int32_t roll = g->rng.Below(100);
  if (roll < 4) return g->paused ? OtherKey(g) : Pause(g);
  if (roll < 9) return OtherKey(g);
  if (roll < 17) return ClickNowhere(g);
  switch (g->phase) {
    case Phase::Grow:
      if (g->count == kMaxVessels) return NextPhase(g);
      return ClickPanel(g, roll < 85);
    case Phase::Churn:
      return ClickPanel(g, roll < 58);
    case Phase::Shrink:
      if (g->count == 1) {
        // Restart if that vessel's game is over, then start the new game. The restart
        // click waits for the glide: a dropped one would split the vessel instead.
        if (g->Gliding()) g->AdvanceTo(g->lastChange + kClickDeadFrames + g->rng.Below(30));
        ClickPanel(g, false);
        g->AdvanceTo(g->frame + g->rng.Between(1, 40));
        ClickPanel(g, true);
        return NextPhase(g);
      }
      return ClickPanel(g, roll < 20);
  }
}

// Frames until the next move: mostly soon after the glide, sometimes during it (lost
// clicks), sometimes long pauses in which the games play on and may end.
int32_t Wait(Generator* g) {
  const int32_t roll = g->rng.Below(100);
  if (roll < 8) return 0;
  if (roll < 20) return g->rng.Between(1, kClickDeadFrames - 1);
  if (roll < 94) return g->rng.Between(kClickDeadFrames, 90);
  return g->rng.Between(200, 900);
}

}  // namespace

void GenerateScript(const ScriptGenOptions& options, GenEventSink sink, void* context) {
  Generator g{Rng(options.seed), sink, context, options.frames};
  g.frame = g.rng.Between(0, 30);  // a moment on the title screen, then the first click
  ClickPanel(&g, true);
  NextPhase(&g);
  while (g.frame < g.frames) {
    const int32_t next = g.frame + Wait(&g);
    if (g.paused && g.resumeAt <= next) {
      g.AdvanceTo(g.resumeAt);
      Resume(&g);
      g.resumeAt = g.frame + g.rng.Between(1, 30);  // tried again if still paused then
      continue;
    }
    g.AdvanceTo(next);
    if (g.frame >= g.phaseEnd) NextPhase(&g);
    Act(&g);  // clicks work while paused too
  }
}

int FormatEvent(const ScriptEvent& event, char* text, int textSize) {
  switch (event.kind) {
    case ScriptEventKind::Left:
      return std::snprintf(text, textSize, "%d left %d %d\n", event.frame, event.a, event.b);
    case ScriptEventKind::Right:
      return std::snprintf(text, textSize, "%d right %d %d\n", event.frame, event.a, event.b);
    case ScriptEventKind::Key:
      return std::snprintf(text, textSize, "%d key %d\n", event.frame, event.a);
    case ScriptEventKind::Wheel:
      return std::snprintf(text, textSize, "%d wheel %d\n", event.frame, event.a);
  }
  return 0;
}

}  // namespace tolv
