#include "shape/point_depth.h"

#include <cfloat>

#include "shape/outline_areas.h"

namespace {

// Edges closer than this to a point (on their outer side) count as near it.
constexpr float kNearEdgeDistance = -3.0f;

float EdgeValue(const Edge& edge, float lx, float ly) {
  return edge.nx * lx + edge.ny * ly + edge.dist;
}

// A wall is solid wherever some edge has the point on its inner side; the deepest edge
// gives the way back into the free space.
float DepthInInverted(const Rock* b, float lx, float ly, int* contactEdge) {
  const Edge* edge = b->owner->edge + b->vertexStart;
  float depth = 0.0f;
  int deepest = -1;
  VisitAreas(b, [&](int begin, int end) {
    for (int j = begin; j < end; ++j) {
      const float value = EdgeValue(edge[j], lx, ly);
      if (deepest < 0 || value > depth) {
        depth = value;
        deepest = j;
      }
    }
  });
  if (depth > 0.0f && contactEdge != nullptr) {
    *contactEdge = b->vertexStart + deepest;
  }
  return depth;
}

// Inside an ordinary rock the shallowest containing area gives the depth; outside it, the
// area the point is closest to leaving gives the (non-positive) value.
float DepthInOrdinary(const Rock* b, float lx, float ly, int* nearCount, int* contactEdge) {
  const Edge* edge = b->owner->edge + b->vertexStart;
  float inside = FLT_MAX;
  float outside = FLT_MAX;
  int insideEdge = -1;
  VisitAreas(b, [&](int begin, int end) {
    float areaMin = FLT_MAX;
    int areaEdge = -1;
    for (int j = begin; j < end; ++j) {
      const float value = EdgeValue(edge[j], lx, ly);
      if (areaEdge < 0 || value < areaMin) {
        areaMin = value;
        areaEdge = j;
      }
      if (value > kNearEdgeDistance) {
        ++*nearCount;
      }
    }
    if (*nearCount < 2) {
      *nearCount = 0;
    }
    if (areaMin > 0.0f) {
      if (areaMin < inside) {
        inside = areaMin;
        insideEdge = areaEdge;
      }
    } else if (areaMin < outside) {
      outside = areaMin;
    }
  });
  if (inside == FLT_MAX) {
    return outside;
  }
  if (contactEdge != nullptr) {
    *contactEdge = b->vertexStart + insideEdge;
  }
  return inside;
}

}  // namespace

float PointDepth(const Rock* b, float px, float py, int* nearCount, int* contactEdge) {
  const float dx = px - b->x;
  const float dy = py - b->y;
  const float lx = dx * b->cosAngle + dy * b->sinAngle;
  const float ly = -dx * b->sinAngle + dy * b->cosAngle;
  if ((b->flags & kInverted) != 0) {
    return DepthInInverted(b, lx, ly, contactEdge);
  }
  return DepthInOrdinary(b, lx, ly, nearCount, contactEdge);
}

float OverlapDepth(const Rock* a, const Rock* b) {
  const Vec2* world = a->owner->vertexW + a->vertexWStart;
  int nearCount = 0;
  float best = -FLT_MAX;
  bool found = false;
  VisitAreas(a, [&](int begin, int end) {
    for (int i = begin; i < end && !found; ++i) {
      const Vec2 v = world[i];
      const Vec2 prev = world[i == begin ? end - 1 : i - 1];
      for (int k = 0; k < 4; ++k) {
        const float px = v.x + static_cast<float>(k) * (prev.x - v.x) / 4.0f;
        const float py = v.y + static_cast<float>(k) * (prev.y - v.y) / 4.0f;
        const float depth = PointDepth(b, px, py, &nearCount, nullptr);
        if (depth > best) {
          best = depth;
          if (depth > 0.0f) {
            found = true;
            break;
          }
        }
      }
    }
  });
  return best;
}
