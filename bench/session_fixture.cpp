/*
 * Owns a row of vessel slots and brings it to a known state for the benchmarks. The session works
 * directly on these slots, so Save and Restore must treat slots, session and input together.
 * Restore needs an earlier Save, as it indexes the snapshots taken there.
 */
#include "bench/session_fixture.h"

#include "bench/bench_positions.h"
#include "bench/peer_scene.h"
#include "session/frame.h"
#include "session/panel_layout.h"
#include "session/panels.h"

namespace tolv {

SessionFixture::SessionFixture() : slots_(new GameVessel[kMaxVessels]()) {
  for (int i = 0; i < kMaxVessels; i++) ConstructGameVessel(&slots_[i]);
}

SessionFixture::~SessionFixture() {
  for (int i = kMaxVessels - 1; i >= 0; i--) DestroyGameVessel(&slots_[i]);
}

void SessionFixture::SetUpTitleScreen() {
  StartSession(&session, &input, slots_.get(), kMidGameSeed);
}

void SessionFixture::SetUpMidGameRow(int32_t vessels) {
  SetUpTitleScreen();
  SetUpLoad(&slots_[0], Load::MidGame);
  // Each split adds one vessel and starts a glide, which the inner loop plays out before the next
  // split.
  while (session.vesselCount < vessels) {
    SplitVessel(&session, 0);
    for (int step = 0; step < kTransitionFrames; step++) LayoutPanels(&session);
  }
}

void SessionFixture::Save() {
  // A snapshot is tied to its slot's current contact buffer, so old ones are dropped, not reused.
  savedSlots_.clear();
  for (int i = 0; i < kMaxVessels; i++) {
    savedSlots_.push_back(std::make_unique<VesselSnapshot>(&slots_[i]));
  }
  savedSession_ = session;
  savedInput_ = input;
}

void SessionFixture::Restore() {
  for (int i = 0; i < kMaxVessels; i++) savedSlots_[i]->Restore(&slots_[i]);
  session = savedSession_;
  input = savedInput_;
}

int32_t SessionFixture::RocksInPlay() const {
  int32_t rocks = 0;
  for (int i = 0; i < session.vesselCount; i++) rocks += CountRocksInPlay(&slots_[i]);
  return rocks;
}

}  // namespace tolv
