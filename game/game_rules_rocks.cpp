#include <cfloat>

#include "game/categories.h"
#include "game/game_rules_passes.h"
#include "game/game_setup.h"
#include "physics/impulse.h"
#include "physics/pair_list.h"

namespace tolv {

namespace {

constexpr float kPullStrength = -0.008f;  // negative: toward the piece
constexpr float kPullFalloff = 1.0f;

bool Untouched(const Rock& rock) {
  return rock.fade == 0.0f;
}

// A hit rock's clock runs one step per frame until it reaches its fade length.
void FadeStep(Rock* rock) {
  if (rock->state != kStateInPlay || !(rock->fade > 0.0f)) return;
  if (!(rock->fadeLength > rock->fade)) {
    DiscardRock(rock->tag);
  } else {
    rock->fade += 1.0f;
  }
}

void PullTarget(GameVessel* vessel, Rock* target) {
  if (vessel->gameOver != 0 || target->fade > 0.0f) return;
  const Rock* piece = vessel->playerRock;
  RadialPushNow(target, piece->x, piece->y, kPullStrength, kPullFalloff, FLT_MAX);
}

// Every untouched target the shot touched this frame is marked and scores, even when the
// shot itself is already fading.
void ScoreHits(GameVessel* vessel, int32_t shotIndex) {
  Rock& shot = vessel->rock[shotIndex];
  while (const Pair* pair = FindPair(vessel, shotIndex, -1, false)) {
    Rock& partner = vessel->rock[PairPartner(*pair, shotIndex)];
    if (!Untouched(partner)) continue;
    partner.fade = 1.0f;
    // From now on it passes through the piece and the other targets.
    partner.ignoreMask |= kCategoryPiece | kCategoryTarget;
    if (vessel->gameOver == 0) ++vessel->score;
    if (Untouched(shot)) shot.fade = 1.0f;
  }
}

bool OutsideField(const Rock& rock) {
  const float size = static_cast<float>(kFieldSize);
  return rock.maxX < 0.0f || rock.minX > size || rock.maxY < 0.0f || rock.minY > size;
}

void UpdateTarget(GameVessel* vessel, Rock* target) {
  PullTarget(vessel, target);
  FadeStep(target);
}

void UpdateShot(GameVessel* vessel, Rock* shot) {
  ScoreHits(vessel, shot->index);
  if (OutsideField(*shot)) DiscardRock(shot->tag);
  FadeStep(shot);
}

}  // namespace

void RockPass(GameVessel* vessel) {
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    Rock* rock = &vessel->rock[i];
    if (rock->state != kStateInPlay) continue;
    const uint32_t kind = rock->tag->kind;
    if (kind & KindTarget) {
      UpdateTarget(vessel, rock);
    } else if (kind & KindShot) {
      UpdateShot(vessel, rock);
    }
  }
}

}  // namespace tolv
