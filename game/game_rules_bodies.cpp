#include "game/game_rules_bodies.h"

#include <cmath>

#include "game/game_setup.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kMargin = 2.0f;
constexpr float kFadeLength = 15.0f;

constexpr int kShotCorners = 8;
constexpr float kShotSize = 3.0f;
constexpr uint32_t kShotCategory = 8;
constexpr uint32_t kShotIgnore = 5;  // passes through the piece and the fence

constexpr uint32_t kTargetCategory = 2;
constexpr uint32_t kTargetIgnore = 4;  // passes through the fence
constexpr uint32_t kTargetReport = 9;  // contacts with the piece and with shots are kept

}  // namespace

void RegularPolygon(int corners, Vec2* points) {
  for (int k = 0; k < corners; ++k) {
    const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(corners);
    points[k] = Vec2{std::cos(a), -std::sin(a)};
  }
}

int32_t FireShot(GameVessel* vessel, float x, float y, float angle) {
  Vec2 outline[kShotCorners];
  RegularPolygon(kShotCorners, outline);
  const int32_t index =
      CreateRock(vessel, kStateInPlay, 0, 0.0f, 0.0f, x, y, angle, kShotSize, kShotSize,
                 kShotCorners, outline, kMargin, 1, kShotCategory, kShotIgnore);
  if (index < 0) return index;
  Rock& shot = vessel->rock[index];
  const float s = kShotSize;
  vessel->tag[index].kind = KindShot;
  shot.mass = s * s / 4.0f;
  shot.inertia = 2.0f * shot.mass * (s * s);
  shot.fadeLength = kFadeLength;
  shot.damping = 1.0f;
  shot.friction = 0.0f;
  shot.vx = std::cos(angle);
  shot.vy = std::sin(angle);
  return index;
}

int32_t MakeTarget(GameVessel* vessel, int corners, float size, float x, float y, float angle) {
  Vec2 outline[kMaxPolygonCorners];
  RegularPolygon(corners, outline);
  const int32_t index = CreateRock(vessel, kStateInPlay, 0, 0.0f, 0.0f, x, y, angle, size, size,
                                   corners, outline, kMargin, 1, kTargetCategory, kTargetIgnore);
  if (index < 0) return index;
  Rock& target = vessel->rock[index];
  const float s = size;
  vessel->tag[index].kind = KindTarget;
  target.mass = s * s / 16.0f;
  target.inertia = target.mass * (s * s) / 2.0f;
  target.reportMask = kTargetReport;
  target.fadeLength = kFadeLength;
  target.friction = 1.0f;
  target.contactDamping = 0.5f;
  target.damping = 1.0f;
  return index;
}
