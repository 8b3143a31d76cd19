// tolvarenk-picturehash FONT BANNER SEED SCRIPT FRAME...
//
// Plays SCRIPT (a file, or - for none) from SEED as the runner does (a seed line of the
// script must agree), draws every frame, and
// prints "FRAME HASH" for each FRAME asked (in rising order): a 64-bit FNV-1a hash, in hex,
// of the screen's red, green and blue bytes row by row from the top, as a PNG of it holds
// them. The font and the banner are the TGA files made at build time, given by path, so the
// pictures depend on nothing of the machine the program runs on.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/tga_image.h"
#include "render/draw_frame.h"
#include "render/gfx.h"
#include "session/kept_session.h"
#include "session/script.h"
#include "session/script_file.h"
#include "session/vessel_slots.h"
#include "shape/debug_log.h"

using namespace tolv;

namespace {

constexpr char kProgram[] = "tolvarenk-picturehash";

struct Picture {
  std::vector<uint32_t> pixels;
  GfxImage image{};
};

bool ReadPicture(const char* path, Picture* picture) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s\n", kProgram, path);
    return false;
  }
  TgaHeader header{};
  const TgaRead read = ReadTga(file, &picture->pixels, &header);
  std::fclose(file);
  if (read != TgaRead::Read) {
    std::fprintf(stderr, "%s: %s is not a TGA image the game reads\n", kProgram, path);
    return false;
  }
  picture->image = GfxImage{picture->pixels.data(), header.width, header.height, header.width};
  return true;
}

uint64_t HashScreen(std::vector<uint32_t>* screen) {
  GfxReadPixels(BackBufferSurface, 0, 0, kBackBufferWidth, kBackBufferHeight, screen->data());
  uint64_t hash = 0xcbf29ce484222325u;
  for (const uint32_t word : *screen) {
    for (const int shift : {16, 8, 0}) {
      hash ^= (word >> shift) & 0xFFu;
      hash *= 0x100000001b3u;
    }
  }
  return hash;
}

bool ReadNumber(const char* text, int32_t* number) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 100000000) return false;
  *number = static_cast<int32_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s FONT BANNER SEED SCRIPT FRAME...\n", kProgram);
    return 2;
  }
  int32_t seed = 0;
  std::vector<int32_t> frames;
  bool numbers = ReadNumber(argv[3], &seed);
  for (int i = 5; numbers && i < argc; ++i) {
    int32_t frame = 0;
    numbers = ReadNumber(argv[i], &frame) && (frames.empty() || frame > frames.back());
    frames.push_back(frame);
  }
  if (!numbers) {
    std::fprintf(stderr, "%s: the seed and the frames are whole numbers, the frames rising\n",
                 kProgram);
    return 2;
  }
  char error[512];
  ScriptFile script;
  if (std::strcmp(argv[4], "-") != 0 && !LoadScriptFile(argv[4], &script, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return 2;
  }
  int32_t chosen = 0;
  if (!ChooseSeed(seed, script.script, argv[4], std::nullopt, &chosen, error, sizeof error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error);
    return 2;
  }
  Picture font;
  Picture banner;
  if (!ReadPicture(argv[1], &font) || !ReadPicture(argv[2], &banner)) return 1;
  if (!GfxInit(GfxDef{GfxPresenter{nullptr, nullptr}, &font.image, &banner.image})) {
    std::fprintf(stderr, "%s: cannot start the drawing: %s\n", kProgram, GfxFailure());
    return 1;
  }

  SetDebugSink(DiscardDebugText, nullptr);
  ConstructVesselSlots();
  KeptSession kept;
  HistoryStrip history;
  PrepareKeptSession(&kept, kProgram, chosen, &script.script);
  StartKeptSession(&kept, VesselSlots());
  StartHistory(&history);
  std::vector<uint32_t> screen(static_cast<size_t>(kBackBufferWidth) * kBackBufferHeight);
  size_t next = 0;
  while (next < frames.size() && StepSession(&kept)) {
    DrawFrame(&kept.state, &history);
    if (kept.framesRun - 1 == frames[next]) {
      std::printf("%d %016" PRIx64 "\n", frames[next], HashScreen(&screen));
      ++next;
    }
  }
  DestroyVesselSlots();
  GfxShutdown();
  if (next < frames.size()) {
    std::fprintf(stderr, "%s: the session ended before frame %d\n", kProgram, frames[next]);
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
