// Renders the pause banner, "PAUSE" in the system's default sans face, into a plain
// 32-bit TGA image, so that a build without the system's faces (the browser's) shows the
// same banner as the desktop game.

#include <cstdio>

#include "platform/sdl/banner_image.h"
#include "platform/sdl/face_lookup.h"
#include "platform/tga_image.h"

namespace tolv {

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "make_banner: %s\n", what);
  return 1;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: make_banner OUTPUT.tga");
  char path[4096];
  if (!FindFaceWithFontconfig("sans", path, sizeof path))
    return Fail("fontconfig knows no sans face");
  BannerImage image;
  if (!RenderBannerImage(path, &image)) return Fail("cannot render the banner with that face");
  bool written = WriteTgaFile(argv[1], image.pixels, image.width, image.height);
  FreeBannerImage(&image);
  return written ? 0 : Fail("cannot write the banner file");
}
