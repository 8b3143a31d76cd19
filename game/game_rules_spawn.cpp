#include <algorithm>

#include "game/game_rules_bodies.h"
#include "game/game_rules_passes.h"
#include "shape/angles.h"

namespace tolv {

namespace {

constexpr int32_t kHeadingSteps = 256;
constexpr int32_t kSlowestWait = 180;
constexpr int32_t kWaitPerPoint = 6;
constexpr int32_t kFastestWait = 60;

// Where a target of size s enters: centred s units outside one edge of the field, just
// touching it, and at least 2 units from the corners along that edge.
struct Entry {
  int32_t x;
  int32_t y;
};

int32_t OutsideEdge(Random* random, int32_t s) {
  const int32_t t = Next(random, 2);
  return t * (2 * s + kFieldSize) - s;
}

int32_t AlongEdge(Random* random, int32_t s) {
  return Next(random, kFieldSize - 4 - 2 * s) + s + 2;
}

Entry DrawEntry(Random* random, int32_t s) {
  const int32_t side = Next(random, 2);
  Entry entry;
  if (side != 0) {  // left or right edge
    entry.x = OutsideEdge(random, s);
    entry.y = AlongEdge(random, s);
  } else {  // top or bottom edge
    entry.x = AlongEdge(random, s);
    entry.y = OutsideEdge(random, s);
  }
  return entry;
}

}  // namespace

// The draws come in a fixed order, so a copied vessel spawns the same targets.
void SpawnPass(GameVessel* vessel) {
  if (vessel->spawnWait >= 1 || vessel->gameOver != 0) return;
  Random* random = &vessel->random;
  const int corners = Next(random, 3) + 4;
  const int32_t s = Next(random, 6) + 10;
  const float heading =
      static_cast<float>(Next(random, kHeadingSteps)) * kTwoPi / static_cast<float>(kHeadingSteps);
  const Entry entry = DrawEntry(random, s);
  const int32_t index =
      MakeTarget(vessel, corners, static_cast<float>(s), static_cast<float>(entry.x),
                 static_cast<float>(entry.y), heading);
  if (index < 0) return;  // tried again next frame with new draws
  vessel->spawnWait = std::max(kFastestWait, kSlowestWait - kWaitPerPoint * vessel->score);
}

}  // namespace tolv
