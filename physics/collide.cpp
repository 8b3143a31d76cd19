#include "physics/collide.h"

#include <algorithm>
#include <bit>
#include <cfloat>

#include "physics/broad_phase.h"
#include "physics/contact.h"
#include "physics/free_interior.h"
#include "physics/play_table.h"
#include "shape/collision_filter.h"
#include "shape/outline_areas.h"
#include "shape/point_depth.h"

namespace tolv {

namespace {

// Edge-against-edge contacts show up as points just beside a vertex: up to three
// samples along each neighbouring edge, never further than a quarter of the edge.
constexpr float kEdgeSampleOffsets[] = {0.5f, 1.5f, 3.5f};
constexpr float kEdgeSampleLimits[] = {0.5f, 1.0f, 2.0f};
constexpr float kEdgeSampleMaxLimit = 3.0f;
constexpr int kNearEdgesForSampling = 2;

bool Ignore(const PlayEntry& a, const PlayEntry& b) {
  return FilterMatches(a.category, a.ignoreMask, b.category, b.ignoreMask);
}

bool Report(const PlayEntry& a, const PlayEntry& b) {
  return FilterMatches(a.category, a.reportMask, b.category, b.reportMask);
}

bool BoxesMeet(const PlayEntry& a, const PlayEntry& b) {
  return b.maxX >= a.minX && a.maxX >= b.minX && b.maxY >= a.minY && a.maxY >= b.minY;
}

bool PointInBox(const Rock& b, Vec2 p) {
  return b.minX <= p.x && p.x <= b.maxX && b.minY <= p.y && p.y <= b.maxY;
}

// Walls never supply points; a pair that ignores but reports is still measured so that
// its contacts are recorded. Both rocks are in play and distinct.
bool ShouldTest(const PlayEntry& a, const PlayEntry& b) {
  if (a.inverted) return false;
  if (Ignore(a, b) && !Report(a, b)) return false;
  return BoxesMeet(a, b);
}

// An edge sample pushes only when it is inside b; its near edges decide nothing, since
// the vertex's own count has already chosen to sample.
float TestSample(Rock* b, float px, float py, Rock* a, int32_t vertexId) {
  int contactEdge = -1;
  const float depth = PenetrationDepth(b, px, py, &contactEdge);
  if (depth > 0.0f) ResolveContact(b, a, px, py, contactEdge, depth, vertexId);
  return depth;
}

// Samples from vertex v toward its neighbour along an edge of the given length. Only the
// sign of the result is used: positive once a sample is inside.
float TestEdgeSamples(Rock* b, Rock* a, Vec2 v, Vec2 neighbour, float length, int32_t vertexId) {
  float depthMax = -FLT_MAX;
  const float limit = std::min(length / 4.0f, kEdgeSampleMaxLimit);
  if (!(kEdgeSampleLimits[0] < limit)) return depthMax;  // too short for any sample
  const float ux = (neighbour.x - v.x) / length;
  const float uy = (neighbour.y - v.y) / length;
  for (int s = 0; s < 3 && kEdgeSampleLimits[s] < limit; ++s) {
    const float px = v.x + kEdgeSampleOffsets[s] * ux;
    const float py = v.y + kEdgeSampleOffsets[s] * uy;
    depthMax = std::max(depthMax, TestSample(b, px, py, a, vertexId));
  }
  return depthMax;
}

// CollideVertices, passing over a's vertices in a box where b cannot hold them. A vertex
// there has a non-positive depth and no near edges (b is a container), so it changes nothing.
void CollideVerticesOutside(Rock* a, Rock* b, const Box& skip) {
  const RockBase* base = a->owner;
  const Vec2* world = base->vertexW + a->vertexWStart;
  const Edge* edges = base->edge + a->vertexStart;
  float depthMax = -FLT_MAX;
  VisitAreas(a, [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      const int iPrev = i == begin ? end - 1 : i - 1;
      const int iNext = i == end - 1 ? begin : i + 1;
      const Vec2 v = world[i];
      if (InBox(skip, v.x, v.y)) continue;
      int32_t id = a->vertexWStart + i;
      int nearCount = 0;
      if (PointInBox(*b, v)) {
        depthMax = std::max(depthMax, TestPoint(b, v.x, v.y, a, &nearCount, id));
      }
      // Once this call has found a penetration, the samples only push.
      if (depthMax > 0.0f) id = kNoVertex;
      if (nearCount < kNearEdgesForSampling) continue;
      depthMax =
          std::max(depthMax, TestEdgeSamples(b, a, v, world[iPrev], edges[iPrev].length, id));
      depthMax = std::max(depthMax, TestEdgeSamples(b, a, v, world[iNext], edges[i].length, id));
    }
  });
}

}  // namespace

void CollideRocks(RockBase* base) {
  PlayTable table;
  GatherInPlay(base, &table);
  for (int i = 0; i < table.count; ++i) {
    Rock* rock = table.entry[i].rock;
    rock->impulseX = 0.0f;
    rock->impulseY = 0.0f;
    rock->angularImpulse = 0.0f;
  }
  OverlapRows rows;
  FindBoxOverlaps(table, &rows);
  for (int i = 0; i < table.count; ++i) {
    const PlayEntry& a = table.entry[i];
    if (a.inverted) continue;
    for (int w = 0; w < kOverlapWords; ++w) {
      for (uint64_t bits = rows.bits[i][w]; bits != 0; bits &= bits - 1) {
        const PlayEntry& b = table.entry[w * 64 + std::countr_zero(bits)];
        if (ShouldTest(a, b)) CollideVerticesOutside(a.rock, b.rock, b.freeBox);
      }
    }
  }
}

void CollideVertices(Rock* a, Rock* b) {
  CollideVerticesOutside(a, b, kNoBox);
}

float TestPoint(Rock* b, float px, float py, Rock* a, int* nearCount, int32_t vertexId) {
  int contactEdge = -1;
  const float depth = PointDepth(b, px, py, nearCount, &contactEdge);
  if (depth > 0.0f && a != nullptr) {
    ResolveContact(b, a, px, py, contactEdge, depth, vertexId);
  }
  return depth;
}

}  // namespace tolv
