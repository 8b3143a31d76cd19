#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "game/game_rules.h"
#include "game/game_setup.h"
#include "game_fixture.h"
#include "physics/physics_step.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// A started game as the player sees it: frame 0 at the first click.
class Scenario : public GameTest {
 protected:
  Scenario() { vessel()->frame = 0; }

  struct Frame {
    int32_t frame;           // the clock while the frame was played
    std::vector<int> shots;  // rocks that became shots this frame
    std::vector<int> targets;
    bool pieceTouchedUntouched;  // a recorded contact of the piece with an untouched target
  };

  bool IsKind(int i, uint32_t kind) {
    return rock(i).state == kStateInPlay && (vessel()->tag[i].kind & kind) != 0;
  }

  Frame Play() {
    Frame f;
    f.frame = vessel()->frame;
    bool was[kMaxRocks][2];
    for (int i = 0; i < kMaxRocks; ++i) {
      was[i][0] = IsKind(i, KindShot);
      was[i][1] = IsKind(i, KindTarget);
    }
    StepPhysics(vessel(), 0);
    StepPhysics(vessel(), 1);
    f.pieceTouchedUntouched = false;
    for (int p = 0; p < vessel()->nPair; ++p) {
      const uint32_t key = vessel()->pair[p].key;
      const int lo = PairLowerRock(key);
      const int hi = PairHigherRock(key);
      const int other = lo == vessel()->playerIndex ? hi : hi == vessel()->playerIndex ? lo : -1;
      if (other >= 0 && IsKind(other, KindTarget) && rock(other).fade == 0.0f) {
        f.pieceTouchedUntouched = true;
      }
    }
    UpdateGame(vessel());
    for (int i = 0; i < kMaxRocks; ++i) {
      if (!was[i][0] && IsKind(i, KindShot)) f.shots.push_back(i);
      if (!was[i][1] && IsKind(i, KindTarget)) f.targets.push_back(i);
    }
    return f;
  }

  float DistanceToPiece(int i) { return std::hypot(rock(i).x - piece().x, rock(i).y - piece().y); }

  // The fence: |dx|, |dy| <= 76 and |dx| + |dy| <= 132 around (96, 96); contacts are soft,
  // so a little give is allowed.
  bool PieceInsideFence() {
    const Vec2* v = vessel()->vertexW + piece().vertexWStart;
    for (int k = 0; k < piece().nRockVertex; ++k) {
      const float dx = std::fabs(v[k].x - 96.0f);
      const float dy = std::fabs(v[k].y - 96.0f);
      if (dx > 78.0f || dy > 78.0f || dx + dy > 134.0f) return false;
    }
    return true;
  }
};

TEST_F(Scenario, OpeningFramesShotsAndFirstTarget) {
  std::vector<int32_t> shotFrames;
  std::vector<int32_t> targetFrames;
  int firstTarget = -1;
  for (int n = 0; n < 81; ++n) {
    const Frame f = Play();
    if (!f.shots.empty()) shotFrames.push_back(f.frame);
    if (!f.targets.empty()) {
      targetFrames.push_back(f.frame);
      if (firstTarget < 0) firstTarget = f.targets[0];
    }
  }
  EXPECT_EQ(shotFrames, (std::vector<int32_t>{0, 40, 80}));
  ASSERT_FALSE(targetFrames.empty());
  EXPECT_EQ(targetFrames[0], 1);
  // Pulled from rest toward the moving piece.
  ASSERT_TRUE(IsKind(firstTarget, KindTarget));
  const Rock& t = rock(firstTarget);
  const float towardPiece =
      (t.vx * (piece().x - t.x) + t.vy * (piece().y - t.y)) / DistanceToPiece(firstTarget);
  EXPECT_GT(towardPiece, 0.9f * std::hypot(t.vx, t.vy));
  EXPECT_GT(towardPiece, 0.01f);
}

TEST_F(Scenario, HitScoresOnceFadesAndIsRemoved) {
  int hitFrame = -1;
  std::vector<int> hit;
  std::vector<float> fadeAtHit;
  for (int n = 0; n < 20000 && hitFrame < 0 && !vessel()->gameOver; ++n) {
    const int32_t before = vessel()->score;
    std::vector<bool> untouched(kMaxRocks);
    for (int i = 0; i < kMaxRocks; ++i) untouched[i] = IsKind(i, KindTarget) && rock(i).fade == 0;
    Play();
    if (vessel()->score == before) continue;
    hitFrame = n;
    for (int i = 0; i < kMaxRocks; ++i) {
      if (untouched[i] && rock(i).fade > 0.0f) {
        hit.push_back(i);
        fadeAtHit.push_back(rock(i).fade);
      }
    }
    EXPECT_EQ(vessel()->score - before, static_cast<int32_t>(hit.size()));
  }
  ASSERT_GE(hitFrame, 0) << "no hit";
  ASSERT_FALSE(hit.empty());
  const int32_t score = vessel()->score;
  // A fade of F at the hit frame reaches 15 after 15 - F frames and is removed one later.
  for (int k = 1; k <= 16; ++k) {
    Play();
    for (size_t h = 0; h < hit.size(); ++h) {
      const bool gone = k >= 16.0f - fadeAtHit[h];
      EXPECT_EQ(rock(hit[h]).state == kStateFree, gone) << "target " << hit[h] << " frame " << k;
      if (!gone) {
        EXPECT_EQ(rock(hit[h]).fade, fadeAtHit[h] + static_cast<float>(k));
      }
    }
  }
  // The same targets never scored again: the score moved only through new hits.
  EXPECT_LE(vessel()->score - score, 2);
}

TEST_F(Scenario, TouchEndsTheGameThenNothingMoreHappens) {
  bool over = false;
  for (int n = 0; n < 30000 && !over; ++n) {
    ASSERT_TRUE(PieceInsideFence()) << "frame " << vessel()->frame;
    const Frame f = Play();
    over = vessel()->gameOver != 0;
    // Only a touch with an untouched target ends the game.
    if (over) {
      EXPECT_TRUE(f.pieceTouchedUntouched);
    }
  }
  ASSERT_TRUE(over);
  const int32_t score = vessel()->score;
  for (int n = 0; n < 300; ++n) {
    const int32_t clock = vessel()->frame;
    const Frame f = Play();
    // A shot may still leave in the frame of the touch itself, never later.
    EXPECT_TRUE(f.shots.empty()) << "frame " << f.frame;
    EXPECT_TRUE(f.targets.empty()) << "frame " << f.frame;
    EXPECT_EQ(vessel()->frame, clock + 1);
  }
  EXPECT_EQ(vessel()->score, score);
}

bool RockIsSane(const Rock& r) {
  const float values[] = {r.x, r.y, r.angle, r.vx, r.vy, r.vAngle};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return r.x >= -48.0f && r.x <= 240.0f && r.y >= -48.0f && r.y <= 240.0f;
}

// Many games in a row on several seeds, restarting after each game over as the player
// would: no rock ever escapes the wall or goes non-finite.
TEST(LongRun, RocksStayInsideTheWallAndFinite) {
  auto vessel = std::make_unique<GameVessel>();
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructGameVessel(vessel.get());
  for (int32_t seed : {1, 77, 4242, 32767}) {
    InitGame(vessel.get(), 0);
    Seed(&vessel->random, seed);
    vessel->frame = 0;
    for (int n = 0; n < 15000; ++n) {
      PlayFrame(vessel.get());
      for (int i = 0; i < kMaxRocks; ++i) {
        const Rock& r = vessel->rock[i];
        if (r.state != kStateInPlay || (r.flags & kInverted)) continue;
        ASSERT_TRUE(RockIsSane(r)) << "seed " << seed << " frame " << n << " rock " << i;
      }
      if (vessel->gameOver) {
        InitGame(vessel.get(), 0);
        vessel->frame = 0;
      }
    }
  }
  DestroyGameVessel(vessel.get());
}

struct Outcome {
  int32_t frame;
  int32_t score;
  bool operator==(const Outcome&) const = default;
};

Outcome PlaySeed(GameVessel* vessel, int32_t seed) {
  InitGame(vessel, 0);
  Seed(&vessel->random, seed);
  vessel->frame = 0;
  while (!vessel->gameOver && vessel->frame < 100000) PlayFrame(vessel);
  return Outcome{vessel->frame, vessel->score};
}

// The same seed gives the same game; prints where each of the first seeds ends.
TEST(Determinism, SameSeedSameGame) {
  auto a = std::make_unique<GameVessel>();
  auto b = std::make_unique<GameVessel>();
  SetDebugSink(DiscardDebugText, nullptr);
  ConstructGameVessel(a.get());
  ConstructGameVessel(b.get());
  for (int32_t seed = 0; seed < 10; ++seed) {
    const Outcome first = PlaySeed(a.get(), seed);
    const Outcome again = PlaySeed(b.get(), seed);
    EXPECT_EQ(first, again) << "seed " << seed;
    for (int i = 0; i < kMaxRocks; ++i) {
      const float poseA[3] = {a->rock[i].x, a->rock[i].y, a->rock[i].angle};
      const float poseB[3] = {b->rock[i].x, b->rock[i].y, b->rock[i].angle};
      EXPECT_EQ(std::memcmp(poseA, poseB, sizeof(poseA)), 0) << "seed " << seed << " rock " << i;
    }
    std::printf("seed %d: game over at frame %d, score %d\n", seed, first.frame, first.score);
  }
  DestroyGameVessel(a.get());
  DestroyGameVessel(b.get());
}

}  // namespace

}  // namespace tolv
