#include <cstdlib>
#include <memory>
#include <new>

#include "game/game_rules.h"
#include "game/game_setup.h"
#include "game_fixture.h"
#include "physics/physics_step.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

// Counts every allocation of this test program while switched on.
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using NoAllocation = GameTest;

TEST_F(NoAllocation, DuringPlay) {
  vessel()->frame = 0;
  int played = 0;
  counting = true;
  for (; played < 3000; ++played) {
    PlayFrame(vessel());
    if (vessel()->gameOver) break;
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(vessel()->frame, 100);  // the frames played made and removed rocks
  EXPECT_GT(vessel()->score, 0);
}

}  // namespace
