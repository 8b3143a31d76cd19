// Draws the printable ASCII glyphs of the system's monospace face into the game's bitmap
// font: a 16 x 16 grid of 16-pixel cells, cell n holding character n + 32, white with the
// glyph's coverage as alpha, written as an uncompressed 32-bit TGA.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/sdl/face_lookup.h"
#include "platform/tga_image.h"

namespace tolv {

namespace {

constexpr int kCell = 16;
constexpr int kGrid = 16;
constexpr int kSide = kCell * kGrid;
constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;

uint32_t image[kSide * kSide];

// How far the printable glyphs reach above and below the baseline, all of them together.
struct InkBand {
  int top;     // pixels above the baseline
  int bottom;  // pixels below it (negative: above)
  int widest;  // widest ink or advance
};

InkBand MeasureInk(TTF_Font* font) {
  InkBand band = {0, 0, 0};
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
    band.top = std::max(band.top, maxY);
    band.bottom = std::min(band.bottom, minY);
    band.widest = std::max({band.widest, advance, maxX - std::min(minX, 0)});
  }
  return band;
}

// The largest size at which the ink of every glyph fits a cell; band receives its extent.
bool FitFaceToCell(TTF_Font* font, InkBand* band) {
  for (int size = 2 * kCell; size >= 6; --size) {
    if (TTF_SetFontSize(font, size) != 0) return false;
    *band = MeasureInk(font);
    if (band->top - band->bottom <= kCell && band->widest <= kCell) return true;
  }
  return false;
}

// glyphTop: where the rendered glyph's top row goes in the cell, so that every glyph sits
// on the same baseline and the band of all glyphs is centred in the cell.
void CopyCoverage(SDL_Surface* glyph, int cellLeft, int cellTop, int glyphTop) {
  int left = cellLeft + (kCell - glyph->w) / 2;
  int top = cellTop + glyphTop;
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

bool DrawGlyph(TTF_Font* font, int code, int glyphTop) {
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return false;
  int cell = code - kFirstCode;
  CopyCoverage(argb, (cell % kGrid) * kCell, (cell / kGrid) * kCell, glyphTop);
  SDL_FreeSurface(argb);
  return true;
}

int Fail(const char* what) {
  std::fprintf(stderr, "make_font: %s\n", what);
  return 1;
}

}  // namespace

}  // namespace tolv

using namespace tolv;

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: make_font OUTPUT.tga");
  char path[4096];
  if (!FindFaceWithFontconfig("monospace", path, sizeof path))
    return Fail("fontconfig knows no monospace face");
  if (TTF_Init() != 0) return Fail(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(path, kCell);
  if (font == nullptr) return Fail(TTF_GetError());
  InkBand band;
  if (!FitFaceToCell(font, &band)) return Fail("the monospace face does not fit a 16-pixel cell");
  // A rendered glyph has its baseline TTF_FontAscent rows below its top.
  const int glyphTop = (kCell - (band.top - band.bottom)) / 2 + band.top - TTF_FontAscent(font);
  for (uint32_t& texel : image) texel = 0x00FFFFFF;
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    if (!DrawGlyph(font, code, glyphTop)) return Fail(TTF_GetError());
  }
  TTF_CloseFont(font);
  TTF_Quit();
  if (!WriteTgaFile(argv[1], image, kSide, kSide)) return Fail("cannot write the font file");
  return 0;
}
