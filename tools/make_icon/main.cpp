// Draws the game's icon:
//   make_icon THEME_FOLDER           NxN/apps/tolvarenk.png at the usual sizes and
//                                    scalable/apps/tolvarenk.svg, the layout of share/icons/hicolor/
//   make_icon --ico FILE             the Windows program's icon, every side in one file
//   make_icon --picture SIDE FILE    one side x side TGA picture, for the window's icon

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tga_image.h"
#include "tools/make_icon/icon_art.h"
#include "tools/make_icon/icon_files.h"

namespace tolv {

namespace {

constexpr int kThemeSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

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

std::vector<uint32_t> Draw(int side) {
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
  DrawIcon(side, pixels.data());
  return pixels;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

bool WriteSvg(const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  bool written = WriteIconSvg(out);
  return std::fclose(out) == 0 && written;
}

int WriteTheme(const std::string& theme) {
  for (int side : kThemeSides) {
    std::string size = std::to_string(side) + "x" + std::to_string(side);
    std::string folder = IconFolder(theme, size);
    if (folder.empty()) return Fail("cannot make the folder for " + size);
    if (!WriteBytes(folder + "/tolvarenk.png", EncodePng(Draw(side).data(), side)))
      return Fail("cannot write the " + size + " icon");
  }
  std::string folder = IconFolder(theme, "scalable");
  if (folder.empty() || !WriteSvg(folder + "/tolvarenk.svg"))
    return Fail("cannot write the scalable icon");
  return 0;
}

int WritePicture(const char* sideText, const char* path) {
  char* end = nullptr;
  const long side = std::strtol(sideText, &end, 10);
  if (*end != '\0' || side < 1 || side > 1024) return Fail("the side must be 1 to 1024");
  const int s = static_cast<int>(side);
  if (!WriteTgaFile(path, Draw(s).data(), s, s)) return Fail(std::string("cannot write ") + path);
  return 0;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 2 && first[0] != '-') return WriteTheme(first);
  if (argc == 3 && first == "--ico") {
    return WriteBytes(argv[2], MakeWindowsIcon()) ? 0 : Fail(std::string("cannot write ") + argv[2]);
  }
  if (argc == 4 && first == "--picture") return WritePicture(argv[2], argv[3]);
  return Fail("usage: make_icon THEME_FOLDER | --ico FILE | --picture SIDE FILE");
}
