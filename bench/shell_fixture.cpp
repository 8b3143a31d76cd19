/*
 * Holds the vessel slots behind a shell and rebuilds, saves or rewinds them as one unit. Set-up
 * starts the shell on slot 0, loads the mid-game position there and splits it until the row is
 * long enough. Save must come before Restore.
 */
#include "bench/shell_fixture.h"

#include "bench/bench_positions.h"
#include "bench/peer_scene.h"
#include "session/frame.h"
#include "session/panel_layout.h"
#include "session/panels.h"

namespace tolv {

ShellFixture::ShellFixture() : slots_(new GameVessel[kMaxVessels]()) {
  for (int i = 0; i < kMaxVessels; i++) ConstructGameVessel(&slots_[i]);
}

ShellFixture::~ShellFixture() {
  // The array's own delete knows nothing of DestroyGameVessel, so it runs on every slot first.
  for (int i = kMaxVessels - 1; i >= 0; i--) DestroyGameVessel(&slots_[i]);
}

void ShellFixture::SetUpTitleScreen() {
  StartShell(&shell, &input, slots_.get(), kMidGameSeed);
}

void ShellFixture::SetUpMidGameRow(int32_t vessels) {
  SetUpTitleScreen();
  SetUpLoad(&slots_[0], Load::MidGame);
  while (shell.vesselCount < vessels) {
    SplitVessel(&shell, 0);
    for (int step = 0; step < kTransitionFrames; step++) LayoutPanels(&shell);
  }
}

void ShellFixture::Save() {
  savedSlots_.clear();
  for (int i = 0; i < kMaxVessels; i++) {
    savedSlots_.push_back(std::make_unique<VesselSnapshot>(&slots_[i]));
  }
  savedShell_ = shell;
  savedInput_ = input;
}

void ShellFixture::Restore() {
  // Spare slots are rewound too, not just the live ones. A slot whose contact buffer was replaced
  // since Save makes the snapshot abort.
  for (int i = 0; i < kMaxVessels; i++) savedSlots_[i]->Restore(&slots_[i]);
  shell = savedShell_;
  input = savedInput_;
}

int32_t ShellFixture::RocksInPlay() const {
  int32_t rocks = 0;
  for (int i = 0; i < shell.vesselCount; i++) rocks += CountRocksInPlay(&slots_[i]);
  return rocks;
}

}  // namespace tolv
