/*
 * Checks a vessel's records against one another and reports the first mismatch found. CheckVessel
 * runs its groups in a fixed order, because later ones rely on earlier ones: the pool checks prove
 * that each live rock's blocks lie within the used entries before the pose checks read world
 * vertices through them. Each check returns true or hands back the false from FailVessel, so the
 * chain stops there and the fault describes a single failure. When all pass, the fault is left
 * unwritten.
 */
#include "game/vessel_check.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "game/field.h"
#include "shape/shape.h"

namespace tolv {

// The constant false lets a check report and leave in one return statement. Text longer than the
// buffer is cut short and still terminated.
bool FailVessel(VesselFault* fault, int32_t rock, const char* format, ...) {
  fault->rock = rock;
  va_list args;
  va_start(args, format);
  vsnprintf(fault->what, sizeof fault->what, format, args);
  va_end(args);
  return false;
}

namespace {

// A rock further than this beyond the wall has escaped the vessel.
constexpr float kEscapeMargin = 50.0f;
constexpr float kEscapeMin = kWallMin - kEscapeMargin;
constexpr float kEscapeMax = kWallMax + kEscapeMargin;

// Any state but free counts, which is wider than the in-play test RockPass uses.
bool IsLive(const Rock& rock) {
  return rock.state != kStateFree;
}

// One outline pool seen through the blocks its live rocks claim. Shareable pools allow
// several rocks on one block, but only on the whole block; the used entries must be
// exactly the first `count` ones.
class PoolCover {
 public:
  // The count is stored as given, even when out of range. CheckCount has to pass before Claim is
  // called, since only then does Claim's test against the count also keep it inside the arrays.
  PoolCover(const char* name, int32_t count, bool shareable)
      : name_(name), count_(count), shareable_(shareable) {
    // Only entries below the count can be claimed; the rest stay untouched.
    const int32_t used = count < 0 ? 0 : (count > kPoolSize ? kPoolSize : count);
    for (int32_t i = 0; i < used; ++i) blockAt_[i] = -1;
  }

  bool CheckCount(VesselFault* fault) const {
    if (count_ < 0 || count_ > kPoolSize)
      return FailVessel(fault, -1, "%s count %d outside 0..%d", name_, count_, kPoolSize);
    return true;
  }

  // Marks a rock's entries, counting each one only the first time. In a shareable pool, two rocks
  // may both claim 12+5 and add 5 in total, but a claim of 14+5 then fails at entry 14, and 12+8
  // fails at entry 12 because the lengths differ.
  bool Claim(int32_t rock, int32_t start, int32_t length, VesselFault* fault) {
    if (start < 0 || length <= 0 || start + length > count_)
      return FailVessel(fault, rock, "%s block %d+%d outside the count %d", name_, start, length, count_);
    for (int32_t e = start; e < start + length; ++e) {
      if (blockAt_[e] < 0) {
        blockAt_[e] = static_cast<int16_t>(start);
        blockLength_[e] = static_cast<int16_t>(length);
        ++used_;
      } else if (!shareable_) {
        return FailVessel(fault, rock, "%s entry %d belongs to two rocks", name_, e);
      } else if (blockAt_[e] != start || blockLength_[e] != length) {
        return FailVessel(fault, rock, "%s block %d+%d overlaps the block %d+%d", name_, start, length,
                    blockAt_[e], blockLength_[e]);
      }
    }
    return true;
  }

  // Claimed entries all lie below the count and are counted once, so equal numbers mean there is
  // no gap. With a count of 20, blocks 0+8 and 12+8 use 16 entries and fail.
  bool CheckPacked(VesselFault* fault) const {
    if (used_ != count_)
      return FailVessel(fault, -1, "%s count %d but live rocks use %d entries", name_, count_, used_);
    return true;
  }

 private:
  const char* name_;
  int32_t count_;
  bool shareable_;
  int32_t used_ = 0;
  // The start of the block that holds each entry, or -1 while unclaimed; the length beside it has
  // meaning only once the entry is claimed.
  int16_t blockAt_[kPoolSize];
  int16_t blockLength_[kPoolSize];
};

// Runs before the claims, which take their lengths from these two numbers. The number of areas has
// no upper bound here; the claim on the area pool limits it.
bool CheckShape(const RockBase& base, int32_t i, VesselFault* fault) {
  const Rock& rock = base.rock[i];
  if (rock.nRockVertex < 3 || rock.nRockVertex > kMaxRockVertices)
    return FailVessel(fault, i, "nRockVertex %d outside 3..%d", rock.nRockVertex, kMaxRockVertices);
  if (rock.nArea < 1) return FailVessel(fault, i, "nArea %d below 1", rock.nArea);
  return true;
}

// The area block is the running vertex totals and a closing 0; readers walk it to the 0.
bool CheckAreaBytes(const RockBase& base, int32_t i, VesselFault* fault) {
  const Rock& rock = base.rock[i];
  const int8_t* area = &base.areaVertex[rock.areaStart];
  // Areas of 4 and 3 vertices are stored as 4, 7, 0. Starting from 0 makes the first total
  // positive, and strict growth rules out an empty area.
  for (int32_t a = 0, previous = 0; a < rock.nArea; previous = area[a], ++a)
    if (area[a] <= previous)
      return FailVessel(fault, i, "area byte %d (%d) does not grow past %d", a, area[a], previous);
  if (area[rock.nArea] != 0)
    return FailVessel(fault, i, "area block at %d does not end with 0", rock.areaStart);
  // CheckEdges uses these totals as vertex offsets, so the last one must match for it to stay
  // within the rock's own block.
  if (area[rock.nArea - 1] != rock.nRockVertex)
    return FailVessel(fault, i, "area block ends at %d vertices, the rock has %d", area[rock.nArea - 1],
                rock.nRockVertex);
  return true;
}

// A NaN on either side makes the comparison false, so it counts as a mismatch.
bool Near(float value, float expected, float tolerance) {
  return std::fabs(value - expected) <= tolerance;
}

// Every edge record must describe its own outline: a record written past a full pool, or
// one shared with a rock solid on the other side, points its normal the wrong way.
bool CheckEdges(const RockBase& base, int32_t i, VesselFault* fault) {
  const Rock& rock = base.rock[i];
  const bool inverted = (rock.flags & kInverted) != 0;
  const int8_t* area = &base.areaVertex[rock.areaStart];
  int32_t first = 0;
  for (int32_t a = 0; a < rock.nArea; first = area[a], ++a) {
    const int32_t end = area[a];
    for (int32_t j = first; j < end; ++j) {
      const Vec2& p0 = base.vertex[rock.vertexStart + j];
      // The last edge of an area closes back to that area's first vertex, not the rock's. With
      // totals 4 and 7, vertex 3 pairs with 0 and vertex 6 with 4.
      const Vec2& p1 = base.vertex[rock.vertexStart + (j + 1 < end ? j + 1 : first)];
      // Edges have no start of their own: edge j sits at the same pool position as vertex j.
      const Edge& e = base.edge[rock.vertexStart + j];
      const Edge expected = EdgeBetween(p0, p1, inverted);
      const float length = expected.length;
      // The length tolerance grows with the edge, about 0.0101 at length 100, while the normal's
      // components get a fixed one.
      if (!Near(e.length, length, 1e-4f * (1.0f + length)) || !Near(e.nx, expected.nx, 1e-3f) ||
          !Near(e.ny, expected.ny, 1e-3f))
        return FailVessel(fault, i,
                    "edge %d (n %g, %g, length %g) does not match its outline "
                    "(n %g, %g, length %g)",
                    j, e.nx, e.ny, e.length, expected.nx, expected.ny, length);
    }
  }
  return true;
}

bool CheckPools(const RockBase& base, VesselFault* fault) {
  PoolCover areas("areaVertex", base.nAreaVertex, true);
  PoolCover vertices("vertex", base.nVertex, true);
  // World vertices depend on a rock's own pose, so two rocks can't share them as they can an
  // outline.
  PoolCover worldVertices("vertexW", base.nVertexW, false);
  if (!areas.CheckCount(fault) || !vertices.CheckCount(fault) || !worldVertices.CheckCount(fault))
    return false;
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    const Rock& rock = base.rock[i];
    if (!IsLive(rock)) continue;
    if (!CheckShape(base, i, fault)) return false;
    // The extra entry is the closing 0. All three claims come before the area and edge checks,
    // which read the pools at these positions.
    if (!areas.Claim(i, rock.areaStart, rock.nArea + 1, fault)) return false;
    if (!vertices.Claim(i, rock.vertexStart, rock.nRockVertex, fault)) return false;
    if (!worldVertices.Claim(i, rock.vertexWStart, rock.nRockVertex, fault)) return false;
    if (!CheckAreaBytes(base, i, fault) || !CheckEdges(base, i, fault)) return false;
  }
  return areas.CheckPacked(fault) && vertices.CheckPacked(fault) &&
         worldVertices.CheckPacked(fault);
}

// Catches a vessel copied without relinking, whose pointers still lead into its source.
bool CheckLinks(const GameVessel& vessel, VesselFault* fault) {
  const RockBase& base = vessel;
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    const Rock& rock = base.rock[i];
    // The rock's tag link is permanent, so it must hold for free slots too: a slot is
    // reused without relinking it.
    if (rock.tag != &base.tag[i]) return FailVessel(fault, i, "tag does not point to tag %d", i);
    if (!IsLive(rock)) continue;
    if (rock.owner != &base) return FailVessel(fault, i, "owner is not this vessel");
    if (base.tag[i].rock != &rock) return FailVessel(fault, i, "tag's rock is not rock %d", i);
    if (rock.index != i) return FailVessel(fault, i, "index %d in slot %d", rock.index, i);
  }
  // The range is tested first because the index is used to form an address just below.
  if (vessel.playerIndex < 0 || vessel.playerIndex >= kMaxRocks)
    return FailVessel(fault, -1, "playerIndex %d outside 0..%d", vessel.playerIndex, kMaxRocks - 1);
  if (vessel.playerRock != &base.rock[vessel.playerIndex])
    return FailVessel(fault, vessel.playerIndex, "playerRock is not rock %d", vessel.playerIndex);
  // A vessel that has been constructed but not yet given its opening position doesn't pass these
  // player checks.
  if (!IsLive(*vessel.playerRock))
    return FailVessel(fault, vessel.playerIndex, "the player's piece is not in play");
  return true;
}

bool IsFinite(float value) {
  return std::isfinite(value);
}

// Needs the pool checks to have passed, since it reads the rock's world vertices through its
// block.
bool CheckFinite(const RockBase& base, int32_t i, VesselFault* fault) {
  const Rock& r = base.rock[i];
  struct Field {
    const char* name;
    float value;
  };
  const Field fields[] = {{"x", r.x},
                          {"y", r.y},
                          {"angle", r.angle},
                          {"vx", r.vx},
                          {"vy", r.vy},
                          {"vAngle", r.vAngle},
                          {"impulseX", r.impulseX},
                          {"impulseY", r.impulseY},
                          {"angularImpulse", r.angularImpulse}};
  for (const Field& field : fields)
    if (!IsFinite(field.value)) return FailVessel(fault, i, "%s is %g", field.name, field.value);
  for (int32_t k = 0; k < r.nRockVertex; ++k) {
    const Vec2& w = base.vertexW[r.vertexWStart + k];
    if (!IsFinite(w.x) || !IsFinite(w.y))
      return FailVessel(fault, i, "world vertex %d is (%g, %g)", k, w.x, w.y);
  }
  return true;
}

// Positions exactly on the bounds pass. A NaN would pass too, as each comparison with it is false,
// so CheckFinite has to run first.
bool CheckInsideWall(const Rock& rock, int32_t i, VesselFault* fault) {
  if (rock.x < kEscapeMin || rock.x > kEscapeMax || rock.y < kEscapeMin || rock.y > kEscapeMax)
    return FailVessel(fault, i, "position (%g, %g) outside %g..%g", rock.x, rock.y, kEscapeMin,
                kEscapeMax);
  return true;
}

bool CheckRocks(const RockBase& base, bool insideWall, VesselFault* fault) {
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    if (!IsLive(base.rock[i])) continue;
    if (!CheckFinite(base, i, fault)) return false;
    if (insideWall && !CheckInsideWall(base.rock[i], i, fault)) return false;
  }
  return true;
}

// A capacity of 0 may go with a null buffer. The capacity is checked before the pair count, which
// is measured against it.
bool CheckPairList(const RockBase& base, VesselFault* fault) {
  if (base.nPairMax < 0) return FailVessel(fault, -1, "nPairMax %d is negative", base.nPairMax);
  if (base.nPairMax > 0 && base.pair == nullptr)
    return FailVessel(fault, -1, "nPairMax %d without a pair buffer", base.nPairMax);
  if (base.nPair < 0 || base.nPair > base.nPairMax)
    return FailVessel(fault, -1, "nPair %d outside 0..%d", base.nPair, base.nPairMax);
  return true;
}

}  // namespace

bool CheckVessel(const GameVessel* vessel, bool insideWall, VesselFault* fault) {
  return CheckPools(*vessel, fault) && CheckLinks(*vessel, fault) &&
         CheckRocks(*vessel, insideWall, fault) && CheckPairList(*vessel, fault);
}

}  // namespace tolv
