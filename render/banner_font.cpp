#include "render/banner_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "render/gfx_textures.h"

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

bool RenderBanner(TTF_Font* font, GfxBanner* banner) {
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "PAUSE", SDL_Color{255, 255, 255, 255});
  if (text == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(text);
  if (argb == nullptr) return false;
  bool made = CreateImageTexture(&banner->texture, argb->w, argb->h,
                                 static_cast<const uint32_t*>(argb->pixels), argb->pitch / 4);
  SDL_FreeSurface(argb);
  if (!made) DestroyTexture(&banner->texture);
  return made;
}

}  // namespace

bool MakeBanner(FaceLookup lookup, GfxBanner* banner) {
  char path[kPathCapacity];
  if (!lookup("sans", path, sizeof path)) return false;
  if (TTF_Init() != 0) return false;
  bool made = false;
  if (TTF_Font* font = OpenBannerFace(path)) {
    made = RenderBanner(font, banner);
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return made;
}
