// Draws the game's icon into an icon theme folder: NxN/apps/tolvarenk.png at the usual
// sizes and scalable/apps/tolvarenk.svg, the layout of share/icons/hicolor/.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/make_icon/icon_art.h"

namespace tolv {

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

int Fail(const std::string& what) {
  std::fprintf(stderr, "make_icon: %s\n", what.c_str());
  return 1;
}

// The folder of one icon size, made if need be; empty when it cannot be made.
std::string IconFolder(const std::string& theme, const std::string& size) {
  std::filesystem::path folder = std::filesystem::path(theme) / size / "apps";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return error ? std::string() : folder.string();
}

bool WritePng(const std::string& path, int side) {
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
  DrawIcon(side, pixels.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return written;
}

bool WriteSvg(const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  bool written = WriteIconSvg(out);
  return std::fclose(out) == 0 && written;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: make_icon THEME_FOLDER");
  const std::string theme = argv[1];
  for (int side : kSizes) {
    std::string size = std::to_string(side) + "x" + std::to_string(side);
    std::string folder = IconFolder(theme, size);
    if (folder.empty()) return Fail("cannot make the folder for " + size);
    if (!WritePng(folder + "/tolvarenk.png", side)) return Fail("cannot write the " + size + " icon");
  }
  std::string folder = IconFolder(theme, "scalable");
  if (folder.empty() || !WriteSvg(folder + "/tolvarenk.svg"))
    return Fail("cannot write the scalable icon");
  return 0;
}
