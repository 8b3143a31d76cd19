#include <cfloat>
#include <cmath>

#include "game/game_rules_bodies.h"
#include "game/game_rules_passes.h"
#include "physics/pair_list.h"
#include "shape/angles.h"
#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr float kTurnRate = 4096.0f;  // the heading error is closed by 1/4096 per frame
constexpr float kCruisingSpeed = 0.4f;
constexpr float kCruisingGain = 0.02f;
constexpr int32_t kFiringInterval = 40;

void SteerToward(Rock* piece, const Rock& target) {
  const float error = WorldAtan2(target.y - piece->y, target.x - piece->x) - piece->angle;
  piece->vAngle += WrapHeadingError(error) / kTurnRate;
}

// Pushes along the heading, not along the motion: too slow is pushed forward, too fast back.
void HoldCruisingSpeed(Rock* piece) {
  const float v = std::sqrt(piece->vx * piece->vx + piece->vy * piece->vy);
  const float k = (kCruisingSpeed - v) * kCruisingGain;
  float c;
  float s;
  WorldCosSin(piece->angle, &c, &s);
  piece->vx += c * k;
  piece->vy += s * k;
}

// Only an untouched target ends the game; the fence and fading targets do not.
void TestDeath(GameVessel* vessel) {
  const int32_t index = vessel->playerIndex;
  while (const Pair* pair = FindPair(vessel, index, -1, false)) {
    if (vessel->rock[PairPartner(*pair, index)].fade == 0.0f) vessel->gameOver = 1;
  }
}

void FireOnTime(GameVessel* vessel) {
  if (vessel->frame % kFiringInterval != 0) return;
  const Rock& piece = *vessel->playerRock;
  FireShot(vessel, piece.x, piece.y, piece.angle);
}

}  // namespace

float WrapHeadingError(float error) {
  // An infinite error would never come into range; it and a NaN go on as they are, for the
  // world check to report.
  if (!std::isfinite(error)) return error;
  if (error > kPi) {
    while (error > kPi) error -= kTwoPi;
  } else {
    while (error < -kPi) error += kTwoPi;
  }
  return error;
}

int32_t NearestTarget(const GameVessel* vessel) {
  const Rock& piece = *vessel->playerRock;
  int32_t nearest = -1;
  float best = FLT_MAX;
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    const Rock& rock = vessel->rock[i];
    if (rock.state != kStateInPlay || !(vessel->tag[i].kind & KindTarget)) continue;
    const float dx = rock.x - piece.x;
    const float dy = rock.y - piece.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 < best) {
      best = d2;
      nearest = i;
    }
  }
  return nearest;
}

void PiecePass(GameVessel* vessel) {
  if (vessel->gameOver != 0) return;
  Rock* piece = vessel->playerRock;
  const int32_t target = NearestTarget(vessel);
  if (target >= 0) SteerToward(piece, vessel->rock[target]);
  HoldCruisingSpeed(piece);
  TestDeath(vessel);
  FireOnTime(vessel);
}

}  // namespace tolv
