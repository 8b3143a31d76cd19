/*
 * Turns the impulses a rock has gathered into a velocity change, limits and damps it, and moves
 * the rock by the result, with one substep as the unit of time. The lock flags pick one of four
 * paths for translation; rotation then follows with its own flag and limit. The impulse sums are
 * read but not cleared here, so they must be zeroed before the next gathering.
 */
#include "physics/integrate.h"

#include <cmath>

namespace tolv {

namespace {

constexpr float kMaxVelocityChange = 0.5f;  // per substep, free rocks only
constexpr float kMaxSpeed = 9.9f;
// The square of kMaxSpeed, so that a root is taken only above the limit; the two must change
// together.
constexpr float kMaxSpeedSq = 98.01f;
constexpr float kMaxTurnChange = 0.008726646f;  // half a degree per substep

float ClampMagnitude(float v, float limit) {
  if (v > limit) return limit;
  if (v < -limit) return -limit;
  return v;
}

// Neither axis locked: the velocity change is limited first, then the damped speed.
void IntegrateFree(const RockBase* base, Rock* rock) {
  float dvx = rock->impulseX / rock->mass + base->gravity.x * rock->gravityScale;
  float dvy = rock->impulseY / rock->mass + base->gravity.y * rock->gravityScale;
  const float dv2 = dvx * dvx + dvy * dvy;
  // Scaled as a vector to keep its direction: a change of (3, 4) has length 5 and becomes (0.3,
  // 0.4).
  if (dv2 > kMaxVelocityChange * kMaxVelocityChange) {
    const float dv = std::sqrt(dv2);
    dvx = dvx / dv * kMaxVelocityChange;
    dvy = dvy / dv * kMaxVelocityChange;
  }
  rock->vx = (rock->vx + dvx) * rock->damping;
  rock->vy = (rock->vy + dvy) * rock->damping;
  const float v2 = rock->vx * rock->vx + rock->vy * rock->vy;
  if (v2 > kMaxSpeedSq) {
    const float v = std::sqrt(v2);
    rock->vx = rock->vx / v * kMaxSpeed;
    rock->vy = rock->vy / v * kMaxSpeed;
  }
  rock->x += rock->vx;
  rock->y += rock->vy;
}

void IntegrateTranslation(const RockBase* base, Rock* rock) {
  const bool lockX = (rock->flags & kLockX) != 0;
  const bool lockY = (rock->flags & kLockY) != 0;
  if (lockX && lockY) {
    // Cleared rather than left alone, because ResolveContact reads vx and vy for the relative
    // speed at a contact.
    rock->vx = 0.0f;
    rock->vy = 0.0f;
  } else if (lockX) {
    // With one axis locked the change per substep is not limited, only the resulting speed.
    rock->vy = (rock->vy + rock->impulseY / rock->mass + base->gravity.y * rock->gravityScale) *
               rock->damping;
    rock->vx = 0.0f;
    rock->vy = ClampMagnitude(rock->vy, kMaxSpeed);
    rock->y += rock->vy;
  } else if (lockY) {
    rock->vx = (rock->vx + rock->impulseX / rock->mass + base->gravity.x * rock->gravityScale) *
               rock->damping;
    rock->vy = 0.0f;
    rock->vx = ClampMagnitude(rock->vx, kMaxSpeed);
    rock->x += rock->vx;
  } else {
    IntegrateFree(base, rock);
  }
}

// Only the change per substep is limited; the turning speed itself is not.
void IntegrateRotation(Rock* rock) {
  if (rock->flags & kLockRotation) {
    rock->vAngle = 0.0f;
    return;
  }
  const float dw = ClampMagnitude(rock->angularImpulse / rock->inertia, kMaxTurnChange);
  rock->vAngle = (rock->vAngle + dw) * rock->damping;
  rock->angle += rock->vAngle;
}

}  // namespace

void IntegrateRock(RockBase* base, Rock* rock) {
  IntegrateTranslation(base, rock);
  IntegrateRotation(rock);
}

}  // namespace tolv
