/*
 * Sets up the opening position of a vessel and keeps each rock and its tag in step as rocks come
 * and go. InitGame resets the game counters, discards the old rocks, clears the base, then adds
 * two fixed containers and the player's piece through CreateRock. The vessel's random position is
 * read but not reset here, so a second InitGame draws the next heading.
 */
#include "game/game_setup.h"

#include "game/categories.h"
#include "shape/angles.h"
#include "shape/debug_log.h"
#include "shape/shape.h"
#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr uint32_t kStaticInverted = kInverted | kLockX | kLockY | kLockRotation;
constexpr float kPlayerSize = 6.0f;
constexpr int kPairCapacity = 64;

// Both container outlines and the piece's triangle run the same way round.
constexpr Vec2 kWallOutline[] = {{-kWallHalfSide, -kWallHalfSide},
                                 {-kWallHalfSide, kWallHalfSide},
                                 {kWallHalfSide, kWallHalfSide},
                                 {kWallHalfSide, -kWallHalfSide}};
// A square of half side 76 with 20 units cut from each corner along both sides.
constexpr Vec2 kFenceOutline[] = {{-56.0f, -76.0f}, {-76.0f, -56.0f}, {-76.0f, 56.0f},
                                  {-56.0f, 76.0f},  {56.0f, 76.0f},   {76.0f, 56.0f},
                                  {76.0f, -56.0f},  {56.0f, -76.0f}};

void DiscardAllRocks(RockBase* base) {
  for (RockTag& tag : base->tag) {
    DiscardRock(&tag);
  }
}

void CreateContainer(RockBase* base, const Vec2* outline, int count, uint32_t category) {
  CreateRock(base, {.flags = kStaticInverted,
                    .x = kFieldCentre,
                    .y = kFieldCentre,
                    .count = count,
                    .points = outline,
                    .category = category});
}

// The piece: a triangle with its nose along the heading, at one of 256 headings strictly
// between 0 and 2 pi.
void CreatePlayer(GameVessel* vessel) {
  Vec2 triangle[3];
  for (int j = 0; j < 3; ++j) {
    const float turn = 2.0f * kPi * static_cast<float>(j) / 3.0f;
    // With scale 6 the nose lies about 9 units ahead of the centre, the rear corners about 4.5
    // behind and 5.2 to either side.
    triangle[j] = Vec2{WorldCos(turn) * 1.5f, -WorldSin(turn) * 1.0f};
  }
  // The half step keeps 0 out: draw 0 gives about 0.012 and draw 255 about 6.271.
  const float heading = (static_cast<float>(Next(&vessel->random, 256)) + 0.5f) * kPi / 128.0f;
  const int index = CreateRock(vessel, {.x = kFieldCentre,
                                        .y = 128.0f,
                                        .angle = heading,
                                        .scaleX = kPlayerSize,
                                        .scaleY = kPlayerSize,
                                        .count = 3,
                                        .points = triangle});
  // On failure playerIndex and playerRock keep their earlier values.
  if (index < 0) {
    return;
  }
  Rock* piece = &vessel->rock[index];
  vessel->playerIndex = index;
  vessel->playerRock = piece;
  // This must follow CreateRock, which resets the tag.
  vessel->tag[index].kind = KindPlayer;
  piece->mass = kPlayerSize * kPlayerSize / 8.0f;
  piece->inertia = 2.0f * piece->mass * kPlayerSize * kPlayerSize;
  piece->category = kCategoryPiece;
  piece->damping = 0.998f;
  piece->friction = 0.0f;
  piece->contactDamping = 0.9f;
}

}  // namespace

void InitGame(GameVessel* vessel, int32_t score) {
  vessel->score = score;
  vessel->frame = -1;
  // SpawnPass does nothing while this is 1 or more, so no target enters until it has counted down.
  vessel->spawnWait = 1;
  vessel->gameOver = 0;
  DiscardAllRocks(vessel);
  DebugPrint("game init\n");
  ClearRockBase(vessel, kPairCapacity);
  CreateContainer(vessel, kWallOutline, 4, kCategoryWall);
  CreateContainer(vessel, kFenceOutline, 8, kCategoryFence);
  CreatePlayer(vessel);
  vessel->gravity = Vec2{0.0f, 0.0f};
}

int CreateRock(RockBase* base, const RockDef& def) {
  const int index = AddRock(base, def);
  if (index >= 0) {
    // The reset keeps a reused slot from inheriting the kind of its last rock; it also overwrites
    // the link, which is therefore set again.
    base->tag[index] = RockTag{};
    base->tag[index].rock = &base->rock[index];
  }
  return index;
}

int DiscardRock(RockTag* tag) {
  // The state test lets a tag be discarded twice without a second RemoveRock.
  if (tag->rock->state != kStateFree) {
    RemoveRock(tag->rock);
  }
  return 0;
}

}  // namespace tolv
