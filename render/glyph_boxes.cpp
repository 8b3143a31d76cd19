/*
 * Scans the font picture into a table holding one box per cell, which lookups then read. The table
 * starts zeroed, so until MeasureGlyphBoxes has run, each cell in range reads as empty; running it
 * again overwrites every entry.
 */
#include "render/glyph_boxes.h"

namespace tolv {

namespace {

constexpr int32_t kCells = 256;
constexpr int32_t kCellsAcross = 16;
constexpr int32_t kMeasuredSide = kCellsAcross * kGlyphSize;
constexpr GlyphBox kWholeCell = {0, 0, kGlyphSize, kGlyphSize};

GlyphBox boxes[kCells];

GlyphBox Measure(const GfxImage& font, int32_t cell) {
  // A rowPixels of zero stands for rows packed at the picture's width.
  const int32_t rowPixels = font.rowPixels != 0 ? font.rowPixels : font.width;
  const int32_t cellX = cell % kCellsAcross * kGlyphSize;
  const int32_t cellY = cell / kCellsAcross * kGlyphSize;
  // Starts inside out, so the first texel with alpha sets all four sides; a cell without one keeps
  // right at 0, below left, and reads as empty.
  GlyphBox box{kGlyphSize, kGlyphSize, 0, 0};
  for (int32_t y = 0; y < kGlyphSize; ++y) {
    for (int32_t x = 0; x < kGlyphSize; ++x) {
      if ((font.pixels[(cellY + y) * rowPixels + cellX + x] >> 24) == 0) continue;
      box.left = x < box.left ? x : box.left;
      box.top = y < box.top ? y : box.top;
      box.right = x + 1 > box.right ? x + 1 : box.right;
      box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
    }
  }
  return box;
}

}  // namespace

void MeasureGlyphBoxes(const GfxImage* font) {
  const bool measured = font != nullptr && font->pixels != nullptr &&
                        font->width == kMeasuredSide && font->height == kMeasuredSide;
  for (int32_t cell = 0; cell < kCells; ++cell)
    boxes[cell] = measured ? Measure(*font, cell) : kWholeCell;
}

GlyphBox GlyphBoxOf(int32_t cell) {
  return cell >= 0 && cell < kCells ? boxes[cell] : kWholeCell;
}

}  // namespace tolv
