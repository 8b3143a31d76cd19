/*
 * Derives the normal, offset and length of outline edges from body-space vertices, and the rock's
 * bound radius with them. ComputeEdges walks the closed loops through VisitAreas and stores each
 * EdgeBetween result at the index of its starting vertex, so the rock's areas and vertices must be
 * filled in first.
 */
#include <cfloat>
#include <cmath>

#include "shape/outline_areas.h"
#include "shape/shape.h"

namespace tolv {

Edge EdgeBetween(Vec2 p0, Vec2 p1, bool inverted) {
  Edge edge{};
  edge.length = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y));
  edge.nx = (p1.y - p0.y) / edge.length;
  edge.ny = (p0.x - p1.x) / edge.length;
  // Averages the offsets of the two ends. From (3,0) to (3,4) the normal is (1,0) and dist is -3,
  // so the point (5,1) has depth 2.
  edge.dist = -(edge.nx * (p0.x + p1.x) + edge.ny * (p0.y + p1.y)) / 2.0f;
  if (inverted) {
    // A wall is solid outside its outline, so its normals point out of the polygon.
    edge.nx = -edge.nx;
    edge.ny = -edge.ny;
    edge.dist = -edge.dist;
  }
  return edge;
}

void ComputeEdges(Rock* rock, float margin) {
  RockBase* base = rock->owner;
  const Vec2* vertex = base->vertex + rock->vertexStart;
  Edge* edge = base->edge + rock->vertexStart;
  const bool inverted = (rock->flags & kInverted) != 0;

  rock->boundRadiusSq = 0.0f;
  VisitAreas(rock, [&](int begin, int end) {
    for (int j = end - 1; j >= begin; --j) {
      // The last vertex joins back to the first of its own area, never to the next area's.
      const int next = j == end - 1 ? begin : j + 1;
      const Vec2 p0 = vertex[j];
      const float distanceSq = p0.x * p0.x + p0.y * p0.y;
      if (distanceSq > rock->boundRadiusSq) {
        rock->boundRadiusSq = distanceSq;
      }
      const Edge computed = EdgeBetween(p0, vertex[next], inverted);
      edge[j].nx = computed.nx;
      edge[j].ny = computed.ny;
      edge[j].dist = computed.dist;
      edge[j].length = computed.length;
      edge[next].prevLength = computed.length;
    }
  });

  if (inverted) {
    rock->boundRadius = FLT_MAX;
    rock->boundRadiusSq = FLT_MAX;
  } else {
    rock->boundRadius = std::sqrt(rock->boundRadiusSq) + margin;
    // Squared again so that it includes the margin.
    rock->boundRadiusSq = rock->boundRadius * rock->boundRadius;
  }
  rock->margin = margin;
}

}  // namespace tolv
