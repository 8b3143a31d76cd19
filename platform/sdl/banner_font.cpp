#include "platform/sdl/banner_font.h"

#include <SDL_ttf.h>

namespace {

constexpr int kBannerHeight = 320;
constexpr int kPathCapacity = 4096;

// A face opened so that its line (ascent plus descent) is kBannerHeight pixels.
TTF_Font* OpenBannerFace(const char* path) {
  TTF_Font* font = TTF_OpenFont(path, kBannerHeight);
  if (font == nullptr) return nullptr;
  int lineHeight = TTF_FontHeight(font);
  if (lineHeight > 0 && lineHeight != kBannerHeight)
    TTF_SetFontSize(font, (kBannerHeight * kBannerHeight + lineHeight / 2) / lineHeight);
  return font;
}

SDL_Surface* RenderBanner(TTF_Font* font) {
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "PAUSE", SDL_Color{255, 255, 255, 255});
  if (text == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(text);
  return argb;
}

}  // namespace

SDL_Surface* MakeBannerImage(FaceLookup lookup) {
  char path[kPathCapacity];
  if (!lookup("sans", path, sizeof path)) return nullptr;
  if (TTF_Init() != 0) return nullptr;
  SDL_Surface* banner = nullptr;
  if (TTF_Font* font = OpenBannerFace(path)) {
    banner = RenderBanner(font);
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return banner;
}
