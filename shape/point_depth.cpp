#include "shape/point_depth.h"

#include <cfloat>

#include "shape/outline_areas.h"

namespace tolv {

namespace {

// Edges closer than this to a point (on their outer side) count as near it.
constexpr float kNearEdgeDistance = -3.0f;

float EdgeValue(const Edge& edge, float lx, float ly) {
  return edge.nx * lx + edge.ny * ly + edge.dist;
}

// The first edge of [begin, end) whose value at the point is the given one. Only asked once
// a contact is found, so the loops below need not track the edge that sets their bound.
int FirstEdgeWithValue(const Edge* edge, int begin, int end, float lx, float ly, float wanted) {
  for (int j = begin; j < end; ++j) {
    if (EdgeValue(edge[j], lx, ly) == wanted) return j;
  }
  return -1;
}

// A wall is solid wherever some edge has the point on its inner side; the deepest edge
// gives the way back into the free space.
float DepthInInverted(const Rock* b, float lx, float ly, int* contactEdge) {
  const Edge* edge = b->owner->edge + b->vertexStart;
  float depth = 0.0f;
  bool first = true;
  VisitAreas(b, [&](int begin, int end) {
    for (int j = begin; j < end; ++j) {
      const float value = EdgeValue(edge[j], lx, ly);
      depth = first || value > depth ? value : depth;
      first = false;
    }
  });
  if (depth > 0.0f && contactEdge != nullptr) {
    int deepest = -1;
    VisitAreas(b, [&](int begin, int end) {
      if (deepest < 0) deepest = FirstEdgeWithValue(edge, begin, end, lx, ly, depth);
    });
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
  int insideBegin = 0;
  int insideEnd = 0;
  int near = *nearCount;
  VisitAreas(b, [&](int begin, int end) {
    float areaMin = begin < end ? EdgeValue(edge[begin], lx, ly) : FLT_MAX;
    near += areaMin > kNearEdgeDistance ? 1 : 0;
    for (int j = begin + 1; j < end; ++j) {
      const float value = EdgeValue(edge[j], lx, ly);
      areaMin = value < areaMin ? value : areaMin;
      near += value > kNearEdgeDistance ? 1 : 0;
    }
    if (near < 2) {
      near = 0;
    }
    if (areaMin > 0.0f) {
      if (areaMin < inside) {
        inside = areaMin;
        insideBegin = begin;
        insideEnd = end;
      }
    } else if (areaMin < outside) {
      outside = areaMin;
    }
  });
  *nearCount = near;
  if (inside == FLT_MAX) {
    return outside;
  }
  if (contactEdge != nullptr) {
    *contactEdge =
        b->vertexStart + FirstEdgeWithValue(edge, insideBegin, insideEnd, lx, ly, inside);
  }
  return inside;
}

// DepthInOrdinary without the near edges or the outside value: an area stops being read at
// its first edge with the point on the outer side, as it can no longer hold the point.
float DepthIfInside(const Rock* b, float lx, float ly, int* contactEdge) {
  const Edge* edge = b->owner->edge + b->vertexStart;
  float inside = FLT_MAX;
  float outside = FLT_MAX;
  int insideBegin = 0;
  int insideEnd = 0;
  VisitAreas(b, [&](int begin, int end) {
    float areaMin = begin < end ? EdgeValue(edge[begin], lx, ly) : FLT_MAX;
    for (int j = begin + 1; j < end && areaMin > 0.0f; ++j) {
      const float value = EdgeValue(edge[j], lx, ly);
      areaMin = value < areaMin ? value : areaMin;
    }
    if (areaMin > 0.0f) {
      if (areaMin < inside) {
        inside = areaMin;
        insideBegin = begin;
        insideEnd = end;
      }
    } else if (areaMin < outside) {
      outside = areaMin;  // bounds the outside value from above, so keeps its sign
    }
  });
  if (inside == FLT_MAX) {
    return outside;
  }
  *contactEdge = b->vertexStart + FirstEdgeWithValue(edge, insideBegin, insideEnd, lx, ly, inside);
  return inside;
}

Vec2 ToBodySpace(const Rock* b, float px, float py) {
  const float dx = px - b->x;
  const float dy = py - b->y;
  return Vec2{dx * b->cosAngle + dy * b->sinAngle, -dx * b->sinAngle + dy * b->cosAngle};
}

}  // namespace

float PointDepth(const Rock* b, float px, float py, int* nearCount, int* contactEdge) {
  const Vec2 local = ToBodySpace(b, px, py);
  if ((b->flags & kInverted) != 0) {
    return DepthInInverted(b, local.x, local.y, contactEdge);
  }
  return DepthInOrdinary(b, local.x, local.y, nearCount, contactEdge);
}

float PenetrationDepth(const Rock* b, float px, float py, int* contactEdge) {
  const Vec2 local = ToBodySpace(b, px, py);
  if ((b->flags & kInverted) != 0) {
    return DepthInInverted(b, local.x, local.y, contactEdge);
  }
  return DepthIfInside(b, local.x, local.y, contactEdge);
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

}  // namespace tolv
