#pragma once

#include <cstddef>
#include <cstdint>

#include "session/run_options.h"

namespace tolv {

// The page's parameters, from the address's query:
//   ?seed=S      slot 0's random source, 0..32,767 (else the clock's)
//   ?replay=NAME a runner script beside the page, fed frame by frame
//   ?frames=N    stop after N frames
//   ?speed=max   run frames as fast as the page can instead of one every 16 ms
//   ?log=1       the debug log to the console
//   ?ignore-checks=1  replay a recording of other frames, its check lines unread
// A link's recording comes in the address's fragment instead (index.html).

constexpr size_t kReplayNameCapacity = 128;
// The longest query and the longest name or value in it, in bytes: anything longer is
// refused rather than cut to something it did not say.
constexpr size_t kMaxQueryBytes = 1023;
constexpr size_t kMaxParameterBytes = 255;

struct PageOptions {
  SimOptions run;  // seed and frames; frames is the largest count when none is given
  bool seedGiven;
  char replay[kReplayNameCapacity];  // "" = none
  bool maxSpeed;
  bool log;
  bool ignoreChecks;
  // The names, quoted and comma-separated, of the parameters that are not the page's: a link
  // shared through other sites gains some (utm_source, fbclid), and plays as it would without.
  char ignored[3 * kMaxQueryBytes];
};

// Reads a query ("?a=1&b=2", the "?" optional) whose whole length is length bytes (the page
// may hold only its start when it is too long). clockSeed stands for a missing ?seed.
// False, with one line in error, for a query that is too long, a name or value that is too
// long or holds a NUL, one of the page's parameters repeated or out of range, each told as
// the address spells it ("seed=abc: the seed in the address must be ..."). Seed and frames
// take what the runner's --seed and --frames take.
bool ParsePageQuery(const char* query, size_t length, int32_t clockSeed, PageOptions* options,
                    char* error, size_t errorSize);

}  // namespace tolv
