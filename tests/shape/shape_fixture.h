#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shape/debug_log.h"
#include "shape/shape.h"

namespace tolv {

// An empty RockBase on the heap (it is large) with its slots freed and tags linked, and
// the debug log captured into a string.
class ShapeTest : public testing::Test {
 protected:
  void SetUp() override {
    base = std::make_unique<RockBase>();
    ConstructRockBase(base.get());
    SetDebugSink(&ShapeTest::Capture, &log);
  }

  void TearDown() override { SetDebugSink(nullptr, nullptr); }

  static void Capture(const char* text, void* context) {
    static_cast<std::string*>(context)->append(text);
  }

  // An ordinary rock in play with no locks, no placement check and no collision bits.
  int Add(const std::vector<Vec2>& points, float x = 0.0f, float y = 0.0f, float scale = 1.0f,
          uint32_t flags = 0, float margin = 0.0f) {
    return AddRock(base.get(), {.flags = flags,
                                .mass = 1.0f,
                                .inertia = 1.0f,
                                .x = x,
                                .y = y,
                                .scaleX = scale,
                                .scaleY = scale,
                                .count = static_cast<int>(points.size()),
                                .points = points.data(),
                                .margin = margin});
  }

  int Placed(const std::vector<Vec2>& points, float x, float y, float margin, uint32_t category,
             uint32_t ignoreMask) {
    return AddRock(base.get(), {.mass = 1.0f,
                                .inertia = 1.0f,
                                .x = x,
                                .y = y,
                                .count = static_cast<int>(points.size()),
                                .points = points.data(),
                                .margin = margin,
                                .placementMode = kPlaceFree,
                                .category = category,
                                .ignoreMask = ignoreMask});
  }

  Rock& RockAt(int index) { return base->rock[index]; }

  // The game only builds one-area rocks; the readers handle any number. Cuts rock index's
  // outline into two areas after its first firstAreaCount vertices and refreshes its edges
  // and world outline.
  void SplitIntoTwoAreas(int index, int firstAreaCount) {
    Rock& rock = base->rock[index];
    base->areaVertex[rock.areaStart] = static_cast<int8_t>(firstAreaCount);
    base->areaVertex[rock.areaStart + 1] = rock.nRockVertex;
    base->areaVertex[rock.areaStart + 2] = 0;
    rock.nArea = 2;
    ComputeEdges(&rock, rock.margin);
    UpdateWorldVertices(&rock);
  }

  std::string TakeLog() {
    std::string text;
    text.swap(log);
    return text;
  }

  std::unique_ptr<RockBase> base;
  std::string log;
};

// Counter-clockwise on the screen (y down): a 2 x 2 square, a triangle and a pentagon-ish
// outline, all around the origin.
inline const std::vector<Vec2> kSquare = {
    {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
inline const std::vector<Vec2> kTriangle = {{1.0f, 0.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}};
inline const std::vector<Vec2> kPentagon = {
    {2.0f, 0.0f}, {0.5f, -2.0f}, {-2.0f, -1.0f}, {-2.0f, 1.0f}, {0.5f, 2.0f}};

}  // namespace tolv
