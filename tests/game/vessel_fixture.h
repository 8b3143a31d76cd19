#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/game_setup.h"
#include "game/vessel.h"
#include "shape/debug_log.h"

namespace tolv {

// Collects the debug log while a test runs.
class LogCapture {
 public:
  LogCapture() { SetDebugSink(&LogCapture::Append, &text_); }
  ~LogCapture() { SetDebugSink(nullptr, nullptr); }
  std::string Take() {
    std::string taken;
    taken.swap(text_);
    return taken;
  }

 private:
  static void Append(const char* text, void* context) {
    static_cast<std::string*>(context)->append(text);
  }
  std::string text_;
};

// Vessels are large, so tests keep them on the heap; each is constructed and destroyed
// like a slot of the program.
struct VesselDeleter {
  void operator()(GameVessel* vessel) const {
    DestroyGameVessel(vessel);
    delete vessel;
  }
};
using VesselPtr = std::unique_ptr<GameVessel, VesselDeleter>;

inline VesselPtr MakeVessel() {
  VesselPtr vessel(new GameVessel);
  ConstructGameVessel(vessel.get());
  return vessel;
}

class VesselTest : public testing::Test {
 protected:
  LogCapture log;
};

// The game's regular polygon outline of n corners.
inline std::vector<Vec2> RegularPolygon(int n) {
  std::vector<Vec2> points;
  for (int k = 0; k < n; ++k) {
    const float turn = 2.0f * 3.14159265f * static_cast<float>(k) / static_cast<float>(n);
    points.push_back(Vec2{std::cos(turn), -std::sin(turn)});
  }
  return points;
}

}  // namespace tolv
