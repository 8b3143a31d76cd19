/*
 * Renders the banner text with SDL_ttf and copies the pixels into a malloc block that no longer
 * depends on SDL. Each call starts and stops SDL_ttf itself and frees its temporary surfaces. A
 * failure at any stage leaves the image empty.
 */
#include "platform/sdl/banner_image.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace tolv {

namespace {

// A face opened so that its line (ascent plus descent) is kBannerLineHeight pixels.
TTF_Font* OpenBannerFace(const char* path) {
  TTF_Font* font = TTF_OpenFont(path, kBannerLineHeight);
  if (font == nullptr) return nullptr;
  int lineHeight = TTF_FontHeight(font);
  // The size asked for need not equal the line height it yields, so it is corrected by their
  // ratio, rounded to nearest: a height of 400 at size 320 gives 102600 / 400 = 256.
  if (lineHeight > 0 && lineHeight != kBannerLineHeight)
    TTF_SetFontSize(font,
                    (kBannerLineHeight * kBannerLineHeight + lineHeight / 2) / lineHeight);
  return font;
}

bool CopyPixels(const SDL_Surface* argb, BannerImage* image) {
  const size_t rowBytes = static_cast<size_t>(argb->w) * 4;
  image->pixels = static_cast<uint32_t*>(std::malloc(rowBytes * argb->h));
  if (image->pixels == nullptr) return false;
  // Surface rows can be padded out to pitch while the image's rows are packed, so each row is
  // copied separately.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(image->pixels + static_cast<size_t>(y) * argb->w,
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                rowBytes);
  image->width = argb->w;
  image->height = argb->h;
  return true;
}

bool Render(TTF_Font* font, BannerImage* image) {
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "PAUSE", SDL_Color{255, 255, 255, 255});
  if (text == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(text);
  if (argb == nullptr) return false;
  bool copied = CopyPixels(argb, image);
  SDL_FreeSurface(argb);
  return copied;
}

}  // namespace

bool RenderBannerImage(const char* facePath, BannerImage* image) {
  *image = BannerImage{};
  if (TTF_Init() != 0) return false;
  bool made = false;
  if (TTF_Font* font = OpenBannerFace(facePath)) {
    made = Render(font, image);
    TTF_CloseFont(font);
  }
  // Must come after TTF_CloseFont, which needs the library still running.
  TTF_Quit();
  if (!made) FreeBannerImage(image);
  return made;
}

void FreeBannerImage(BannerImage* image) {
  std::free(image->pixels);
  *image = BannerImage{};
}

}  // namespace tolv
