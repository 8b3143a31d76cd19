#include "fuzz/world_ops.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <utility>

#include "game/categories.h"
#include "game/game_rules.h"
#include "game/game_rules_bodies.h"
#include "game/game_setup.h"
#include "game/vessel.h"
#include "physics/physics_step.h"
#include "shape/angles.h"
#include "shape/debug_log.h"
#include "shape/shape.h"
#include "shape/world_math.h"

namespace tolv {

namespace {

constexpr int kMaxPoints = 256;  // room for every count the decoder can produce
constexpr int kMaxFramesPerBurst = 16;
// Physics work one input may do, in substeps of a light world (a substep costs more the
// more outline vertices are in play); past it only adds, removals and splits go on, so
// that every input stays quick and the fuzzer tries many of them.
constexpr int kSubstepBudget = 200;
constexpr int kVerticesPerSubstepCost = 64;

// Reads the input front to back; an exhausted input reads as zeros.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Done() const { return next_ >= size_; }
  uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
  // Two statements: the operands of one expression may be read in either order.
  uint16_t Word() {
    const uint16_t high = Byte();
    const uint16_t low = Byte();
    return static_cast<uint16_t>(high << 8 | low);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t next_ = 0;
};

// 0.25 to about 62, finer steps at the small end.
float DecodeScale(uint8_t b) {
  return 0.25f * std::exp2(static_cast<float>(b) / 32.0f);
}

// -60 .. 250: the whole field, the band between field and wall, and a little beyond.
float DecodePosition(uint16_t w) {
  return -60.0f + static_cast<float>(w) * (310.0f / 65535.0f);
}

uint32_t DecodeFlags(uint8_t b) {
  static constexpr uint32_t kTable[8] = {
      0, 0, 0, 0, kInverted | kLockX | kLockY | kLockRotation, kLockX, kLockY, kLockRotation};
  return kTable[b % 8];
}

uint32_t DecodeCategory(uint8_t b) {
  static constexpr uint32_t kTable[5] = {kCategoryWall, kCategoryPiece, kCategoryTarget,
                                         kCategoryFence, kCategoryShot};
  return kTable[b % 5];
}

// A regular polygon wound counter-clockwise on screen, built as the game builds its rocks.
void RegularOutline(int count, Vec2* points) {
  RegularPolygon(count < 1 ? 1 : (count > kMaxPoints ? kMaxPoints : count), points);
}

struct PoolCounts {
  int32_t nAreaVertex;
  int32_t nVertex;
  int32_t nVertexW;
  bool operator==(const PoolCounts&) const = default;
};

PoolCounts CountsOf(const RockBase& base) {
  return PoolCounts{base.nAreaVertex, base.nVertex, base.nVertexW};
}

bool Fail(WorldOpsResult* result, const char* what) {
  result->ok = false;
  result->fault.rock = -1;
  std::snprintf(result->fault.what, sizeof result->fault.what, "%s", what);
  return false;
}

// Mass and inertia as the game sets them for a moving body of this size; locked axes keep
// the largest float that AddRock gave them.
void GiveMass(Rock* rock, float scale, uint32_t flags) {
  const bool fixed = (flags & kLockX) && (flags & kLockY);
  if (!fixed) rock->mass = scale * scale / 16.0f;
  if (!(flags & kLockRotation)) rock->inertia = rock->mass * scale * scale / 2.0f;
}

void GiveRole(GameVessel* vessel, int index, uint8_t role, uint8_t speed) {
  Rock* rock = &vessel->rock[index];
  const float v = (static_cast<float>(speed) - 128.0f) / 32.0f;
  switch (role % 4) {
    case 1:  // a target, reporting the piece and shots
      vessel->tag[index].kind = KindTarget;
      rock->reportMask = 9;
      rock->fadeLength = 15.0f;
      rock->friction = 1.0f;
      rock->contactDamping = 0.5f;
      rock->damping = 1.0f;
      break;
    case 2:  // a shot
      vessel->tag[index].kind = KindShot;
      rock->fadeLength = 15.0f;
      rock->damping = 1.0f;
      rock->friction = 0.0f;
      break;
    default:  // scenery
      break;
  }
  rock->vx = v * WorldCos(rock->angle);
  rock->vy = v * WorldSin(rock->angle);
}

bool AddOne(GameVessel* vessel, ByteReader* in, WorldOpsResult* result) {
  const uint8_t role = in->Byte();
  const int count = static_cast<int>(in->Byte() % 136) - 4;  // -4 .. 131
  const uint8_t scaleByte = in->Byte();
  const uint8_t shapeByte = in->Byte();
  const float scaleX = DecodeScale(scaleByte);
  const float scaleY = (shapeByte & 1) ? DecodeScale(in->Byte()) : scaleX;
  const float x = DecodePosition(in->Word());
  const float y = DecodePosition(in->Word());
  const float angle = static_cast<float>(in->Byte()) * kTwoPi / 256.0f;
  const uint8_t placement = (shapeByte >> 1) & 1;
  const uint32_t flags = DecodeFlags(shapeByte >> 2);
  const uint8_t masks = in->Byte();
  const uint32_t category = DecodeCategory(masks);
  const uint32_t ignoreMask = (masks >> 4) & 0xF;
  const uint8_t speed = in->Byte();

  Vec2 points[kMaxPoints];
  RegularOutline(count, points);
  const PoolCounts before = CountsOf(*vessel);
  const int index = CreateRock(vessel, {.flags = flags,
                                        .x = x,
                                        .y = y,
                                        .angle = angle,
                                        .scaleX = scaleX,
                                        .scaleY = scaleY,
                                        .count = count,
                                        .points = points,
                                        .placementMode = placement,
                                        .category = category,
                                        .ignoreMask = ignoreMask});
  if (index < 0) {
    if (CountsOf(*vessel) != before) return Fail(result, "a refused rock changed the pools");
    return true;
  }
  if (index >= kMaxRocks) return Fail(result, "CreateRock returned a slot beyond 127");
  GiveMass(&vessel->rock[index], scaleX > scaleY ? scaleX : scaleY, flags);
  GiveRole(vessel, index, role, speed);
  return true;
}

// Any slot: a free one goes through DiscardRock, which must leave it alone. The player's
// piece stays, as in the game.
void RemoveOne(GameVessel* vessel, ByteReader* in) {
  const uint8_t b = in->Byte();
  const int slot = b % kMaxRocks;
  if (slot == vessel->playerIndex) return;
  if (vessel->rock[slot].state != kStateFree && (b & 0x80)) {
    RemoveRock(&vessel->rock[slot]);
  } else {
    DiscardRock(&vessel->tag[slot]);
  }
}

bool Check(const GameVessel* vessel, WorldOpsResult* result) {
  if (CheckVessel(vessel, false, &result->fault)) return true;
  result->ok = false;
  return false;
}

// The vessel in play and a spare slot that splits copy it into, as in the session.
struct Run {
  GameVessel* vessel;
  GameVessel* spare;
  int substepsLeft;

  int SubstepCost() const { return 1 + vessel->nVertexW / kVerticesPerSubstepCost; }
  void Step(int substep) {
    if (substepsLeft < SubstepCost()) return;
    substepsLeft -= SubstepCost();
    StepPhysics(vessel, substep);
  }
  void Frame() {
    if (substepsLeft < 2 * SubstepCost()) return;
    Step(0);
    Step(1);
    UpdateGame(vessel);
  }
  // A split: the copy must pass on its own, the source must stay whole, and play goes
  // on in the copy while the source becomes the spare slot.
  bool Split(WorldOpsResult* result) {
    const PoolCounts before = CountsOf(*vessel);
    CopyGameVessel(vessel, spare);
    if (!Check(spare, result)) return false;
    if (CountsOf(*vessel) != before) return Fail(result, "a copy changed its source");
    if (CountsOf(*spare) != before) return Fail(result, "a copy has other pool counts");
    std::swap(vessel, spare);
    return Check(spare, result);
  }
};

bool RunOne(Run* run, ByteReader* in, WorldOpsResult* result) {
  GameVessel* vessel = run->vessel;
  const uint8_t op = in->Byte();
  switch (op % 8) {
    case 0:
    case 1:
      return AddOne(vessel, in, result);
    case 2:
      RemoveOne(vessel, in);
      return true;
    case 3:
      run->Step(op >> 7);
      return true;
    case 4:
      UpdateGame(vessel);
      return true;
    case 5:
      run->Frame();
      return true;
    case 6:  // the session's start of play, or a split
      if (op >> 7) return run->Split(result);
      if (vessel->frame < 0) vessel->frame = 0;
      return true;
    default:
      for (int f = in->Byte() % kMaxFramesPerBurst; f >= 0; --f) run->Frame();
      return true;
  }
}

}  // namespace

WorldOpsResult RunWorldOps(const uint8_t* data, size_t size) {
  SetDebugSink(DiscardDebugText, nullptr);
  WorldOpsResult result{};
  result.ok = true;
  Run run{new GameVessel, new GameVessel, kSubstepBudget};
  ConstructGameVessel(run.vessel);
  ConstructGameVessel(run.spare);
  ByteReader in(data, size);
  Seed(&run.vessel->random, in.Word() & 0x7FFF);
  InitGame(run.vessel, 0);
  if (Check(run.vessel, &result)) {
    while (!in.Done()) {
      ++result.operation;
      if (!RunOne(&run, &in, &result) || !Check(run.vessel, &result)) break;
    }
  }
  // Vessels that failed their check may not survive being taken down; they are left as
  // they are so the failure is reported rather than masked by a crash.
  if (result.ok) {
    for (GameVessel* vessel : {run.vessel, run.spare}) {
      DestroyGameVessel(vessel);
      delete vessel;
    }
  }
  SetDebugSink(nullptr, nullptr);
  return result;
}

}  // namespace tolv
