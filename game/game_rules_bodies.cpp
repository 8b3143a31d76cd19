/*
 * Puts shots and targets into play as regular polygons. Both take the same path: a unit outline is
 * built, CreateRock scales and places it, and the new slot gets its game tag. Only then do
 * FireShot and MakeTarget set mass, inertia and the other physics values on the rock, so a refused
 * placement returns its negative index before any slot is touched.
 */
#include "game/game_rules_bodies.h"

#include "game/categories.h"
#include "game/game_setup.h"
#include "shape/angles.h"
#include "shape/shape.h"
#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr float kFadeLength = 15.0f;

constexpr int kShotCorners = 8;
constexpr float kShotSize = 3.0f;
// Ignoring the piece matters at placement too, since a shot is fired from the piece's own position
// and would otherwise be refused as overlapping it.
constexpr uint32_t kShotIgnore = kCategoryPiece | kCategoryFence;  // passes through both
constexpr uint32_t kTargetIgnore = kCategoryFence;                  // passes through the fence
// Contacts with the piece and with shots are kept for the rules.
constexpr uint32_t kTargetReport = kCategoryPiece | kCategoryShot;

}  // namespace

// The caller's array must have room for corners points. Four corners give (1, 0), (0, -1), (-1,
// 0), (0, 1), up to rounding; the negated sine sets the winding.
void RegularPolygon(int corners, Vec2* points) {
  for (int k = 0; k < corners; ++k) {
    const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(corners);
    points[k] = Vec2{WorldCos(a), -WorldSin(a)};
  }
}

namespace {

// A regular polygon in play with its game tag, refused where it would overlap a rock it
// collides with.
int32_t CreatePolygonBody(GameVessel* vessel, int corners, float size, float x, float y,
                          float angle, uint32_t category, uint32_t ignoreMask, uint32_t kind) {
  // Room for 8 points, so corners must not exceed kMaxPolygonCorners.
  Vec2 outline[kMaxPolygonCorners];
  RegularPolygon(corners, outline);
  const int32_t index = CreateRock(vessel, {.x = x,
                                            .y = y,
                                            .angle = angle,
                                            .scaleX = size,
                                            .scaleY = size,
                                            .count = corners,
                                            .points = outline,
                                            .placementMode = kPlaceFree,
                                            .category = category,
                                            .ignoreMask = ignoreMask});
  // A negative index would write ahead of the tag array.
  if (index >= 0) vessel->tag[index].kind = kind;
  return index;
}

}  // namespace

int32_t FireShot(GameVessel* vessel, float x, float y, float angle) {
  const int32_t index = CreatePolygonBody(vessel, kShotCorners, kShotSize, x, y, angle,
                                          kCategoryShot, kShotIgnore, KindShot);
  if (index < 0) return index;
  Rock& shot = vessel->rock[index];
  const float s = kShotSize;
  shot.mass = s * s / 4.0f;
  // With size 3 the mass is 9 / 4 = 2.25 and the inertia 2 * 2.25 * 9 = 40.5.
  shot.inertia = 2.0f * shot.mass * (s * s);
  shot.fadeLength = kFadeLength;
  shot.damping = 1.0f;
  shot.friction = 0.0f;
  // The velocity has length 1 along the heading, whatever the piece's own speed.
  shot.vx = WorldCos(angle);
  shot.vy = WorldSin(angle);
  return index;
}

int32_t MakeTarget(GameVessel* vessel, int corners, float size, float x, float y, float angle) {
  const int32_t index = CreatePolygonBody(vessel, corners, size, x, y, angle, kCategoryTarget,
                                          kTargetIgnore, KindTarget);
  if (index < 0) return index;
  Rock& target = vessel->rock[index];
  const float s = size;
  target.mass = s * s / 16.0f;
  // Inertia grows with the fourth power of size: size 8 gives mass 4 and inertia 128, size 16
  // gives 16 and 2048.
  target.inertia = target.mass * (s * s) / 2.0f;
  target.reportMask = kTargetReport;
  target.fadeLength = kFadeLength;
  target.friction = 1.0f;
  target.contactDamping = 0.5f;
  target.damping = 1.0f;
  return index;
}

}  // namespace tolv
