// Draws the printable ASCII glyphs of the system's monospace face into the game's bitmap
// font: a 16 x 16 grid of 16-pixel cells, cell n holding character n + 32, white with the
// glyph's coverage as alpha, written as an uncompressed 32-bit TGA.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>

#include "render/face_lookup.h"
#include "render/tga_image.h"

namespace {

constexpr int kCell = 16;
constexpr int kGrid = 16;
constexpr int kSide = kCell * kGrid;
constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;

uint32_t image[kSide * kSide];

// The largest size whose line height and widest advance fit a cell.
bool FitFaceToCell(TTF_Font* font) {
  for (int size = kCell; size >= 6; --size) {
    if (TTF_SetFontSize(font, size) != 0) return false;
    int advance = 0;
    TTF_GlyphMetrics32(font, 'W', nullptr, nullptr, nullptr, nullptr, &advance);
    if (TTF_FontHeight(font) <= kCell && advance <= kCell) return true;
  }
  return false;
}

void CopyCoverage(SDL_Surface* glyph, int cellLeft, int cellTop) {
  int left = cellLeft + (kCell - glyph->w) / 2;
  int top = cellTop + (kCell - glyph->h) / 2;
  for (int y = 0; y < glyph->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(glyph->pixels) + y * glyph->pitch);
    for (int x = 0; x < glyph->w; ++x) {
      int px = left + x;
      int py = top + y;
      if (px < cellLeft || px >= cellLeft + kCell || py < cellTop || py >= cellTop + kCell)
        continue;
      image[py * kSide + px] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
  }
}

bool DrawGlyph(TTF_Font* font, int code) {
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return false;
  int cell = code - kFirstCode;
  CopyCoverage(argb, (cell % kGrid) * kCell, (cell / kGrid) * kCell);
  SDL_FreeSurface(argb);
  return true;
}

int Fail(const char* what) {
  std::fprintf(stderr, "make_font: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: make_font OUTPUT.tga");
  char path[4096];
  if (!FindFaceWithFontconfig("monospace", path, sizeof path))
    return Fail("fontconfig knows no monospace face");
  if (TTF_Init() != 0) return Fail(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(path, kCell);
  if (font == nullptr) return Fail(TTF_GetError());
  if (!FitFaceToCell(font)) return Fail("the monospace face does not fit a 16-pixel cell");
  for (uint32_t& texel : image) texel = 0x00FFFFFF;
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    if (!DrawGlyph(font, code)) return Fail(TTF_GetError());
  }
  TTF_CloseFont(font);
  TTF_Quit();
  if (!WriteTgaFile(argv[1], image, kSide, kSide)) return Fail("cannot write the font file");
  return 0;
}
