#include "render/font_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>

#include "render/font_file.h"
#include "render/gfx_textures.h"
#include "render/gl_api.h"
#include "render/tga_image.h"

namespace {

// The largest file a TGA within the side limit can be, with its id and a footer.
constexpr size_t kMaxFontFileBytes =
    size_t{kTgaMaxSide} * kTgaMaxSide * 4 + kTgaHeaderSize + 255 + 4096;

bool CheckTga(const uint8_t* bytes, size_t size, FontFault* fault) {
  TgaHeader header{};
  switch (CheckUncompressedTga(bytes, size, &header)) {
    case TgaFault::None:
      return true;
    case TgaFault::Truncated:
      SetFontFault(fault, "truncated (%llu bytes, less than its image needs)",
                   static_cast<unsigned long long>(size));
      return false;
    case TgaFault::NotUncompressed:
      SetFontFault(fault, "not an uncompressed TGA image");
      return false;
    case TgaFault::NoPixels:
      SetFontFault(fault, "an image with no pixels (%u x %u)", header.width, header.height);
      return false;
    case TgaFault::TooLarge:
      SetFontFault(fault, "too large an image (%u x %u, at most %d x %d)", header.width,
                   header.height, kTgaMaxSide, kTgaMaxSide);
      return false;
  }
  return false;
}

SDL_Surface* DecodeFont(const uint8_t* bytes, size_t size, FontFault* fault) {
  if (!CheckTga(bytes, size, fault)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  SDL_Surface* decoded = memory != nullptr ? IMG_LoadTyped_RW(memory, 1, "TGA") : nullptr;
  SDL_Surface* argb =
      decoded != nullptr ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(decoded);
  if (argb == nullptr) SetFontFault(fault, "cannot be decoded (%s)", SDL_GetError());
  return argb;
}

// A font whose every texel has alpha 0 draws nothing at all.
bool HasVisiblePixel(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0) return true;
    }
  }
  return false;
}

bool UploadSurface(SDL_Surface* surface, GfxTexture* texture, FontFault* fault) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (surface->w > maxSide || surface->h > maxSide) {
    SetFontFault(fault, "too large for the graphics driver (%d x %d, at most %d)", surface->w,
                 surface->h, maxSide);
    return false;
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool made = false;
  if (!HasVisiblePixel(surface)) {
    SetFontFault(fault, "transparent in every pixel, so no text would show");
  } else {
    made = CreateImageTexture(texture, surface->w, surface->h,
                              static_cast<const uint32_t*>(surface->pixels), surface->pitch / 4);
    if (!made) {
      SetFontFault(fault, "cannot be made into a texture");
      DestroyTexture(texture);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return made;
}

}  // namespace

bool LoadFontTexture(const char* path, GfxTexture* texture, FontFault* fault) {
  fault->reason[0] = '\0';
  size_t size = 0;
  uint8_t* bytes = ReadFontFile(path, kMaxFontFileBytes, &size, fault);
  if (bytes == nullptr) return false;
  SDL_Surface* surface = DecodeFont(bytes, size, fault);
  std::free(bytes);
  if (surface == nullptr) return false;
  bool made = UploadSurface(surface, texture, fault);
  SDL_FreeSurface(surface);
  return made;
}
