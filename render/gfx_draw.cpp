#include "render/gfx.h"
#include "render/gfx_state.h"
#include "render/glyph_boxes.h"

namespace tolv {

namespace {

constexpr uint32_t kInnerGlowAlpha = 0x50;
constexpr uint32_t kOuterGlowAlpha = 0x18;
constexpr float kGlyphCellUV = 0.0625f;  // one cell of the 16 x 16 grid

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) {
  return (colour & 0x00FFFFFF) | (alpha << 24);
}

struct Offset {
  int32_t dx;
  int32_t dy;
};

// Glow copies of every glyph, drawn in this order before the glyph itself.
constexpr Offset kInnerGlow[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Offset kOuterGlow[4] = {{-2, 0}, {0, 2}, {2, 0}, {0, -2}};

}  // namespace

// Through pixel centres, as the game's lines were drawn: whole coordinates would lie on
// pixel boundaries, and which row or column they land in would be left to chance.
void GfxDrawLine(float x0, float y0, float x1, float y1, uint32_t colour) {
  RasterLine(CurrentRasterTarget(), x0 + 0.5f, y0 + 0.5f, x1 + 0.5f, y1 + 0.5f, colour,
             CurrentRasterBlend());
}

void GfxDrawQuad(float x0, float y0, float x1, float y1, uint32_t colour, const GfxTexture* texture,
                 float uR, float vB) {
  GfxDrawQuadUV(x0, y0, x1, y1, colour, texture, 0.0f, 0.0f, uR, vB);
}

void GfxDrawQuadUV(float x0, float y0, float x1, float y1, uint32_t colour,
                   const GfxTexture* texture, float uL, float vT, float uR, float vB) {
  // Corners are not shifted, so texels map one to one onto pixels.
  RasterRect(CurrentRasterTarget(), x0, y0, x1, y1, colour,
             texture != nullptr ? &texture->image : nullptr, uL, vT, uR, vB,
             CurrentRasterBlend());
}

// Only the part of the cell that holds colour: the rest would blend to nothing.
void GfxDrawGlyph(int32_t x, int32_t y, uint32_t colour, int32_t cell) {
  const GlyphBox box = GlyphBoxOf(cell);
  if (box.right <= box.left || box.bottom <= box.top) return;
  const float uL = static_cast<float>(cell & 15) / 16.0f;
  const float vT = static_cast<float>(cell / 16) / 16.0f;
  const float texel = kGlyphCellUV / kGlyphSize;
  GfxDrawQuadUV(static_cast<float>(x + box.left), static_cast<float>(y + box.top),
                static_cast<float>(x + box.right), static_cast<float>(y + box.bottom), colour,
                FontTexture, uL + box.left * texel, vT + box.top * texel,
                uL + box.right * texel, vT + box.bottom * texel);
}

void GfxDrawText(int32_t x, int32_t y, uint32_t colour, const char* text) {
  for (const char* ch = text; *ch != '\0'; ++ch, x += kGlyphSize) {
    if (*ch == ' ') continue;
    int32_t cell = static_cast<unsigned char>(*ch) - 32;
    for (const Offset& o : kInnerGlow)
      GfxDrawGlyph(x + o.dx, y + o.dy, WithAlpha(colour, kInnerGlowAlpha), cell);
    for (const Offset& o : kOuterGlow)
      GfxDrawGlyph(x + o.dx, y + o.dy, WithAlpha(colour, kOuterGlowAlpha), cell);
    GfxDrawGlyph(x, y, colour, cell);
  }
}

void GfxDrawBanner(uint32_t colour) {
  if (BannerFont == nullptr) return;
  const GfxTexture& banner = BannerFont->texture;
  const int32_t width = banner.image.width;
  const int32_t height = banner.image.height;
  // Centred both ways in the drawing area, as the banner's box is the whole of it.
  float left = static_cast<float>((kBackBufferWidth - width) / 2);
  float top = static_cast<float>((kBackBufferHeight - height) / 2);
  GfxDrawQuadUV(left, top, left + width, top + height, colour, &banner, 0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace tolv
