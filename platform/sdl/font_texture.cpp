#include "platform/sdl/font_texture.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "render/tga_image.h"

namespace {

// The largest file a TGA within the side limit can be, with its id and a footer.
constexpr Sint64 kMaxFontFileBytes =
    Sint64{kTgaMaxSide} * kTgaMaxSide * 4 + kTgaHeaderSize + 255 + 4096;

// The whole file in a buffer of its own, or nullptr. size receives its length.
uint8_t* ReadSmallFile(const char* path, size_t* size) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return nullptr;
  Sint64 length = SDL_RWsize(file);
  uint8_t* bytes = nullptr;
  if (length > 0 && length <= kMaxFontFileBytes) {
    bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
    if (bytes != nullptr &&
        SDL_RWread(file, bytes, 1, static_cast<size_t>(length)) != static_cast<size_t>(length)) {
      std::free(bytes);
      bytes = nullptr;
    }
  }
  SDL_RWclose(file);
  *size = static_cast<size_t>(length);
  return bytes;
}

SDL_Surface* DecodeTga(const uint8_t* bytes, size_t size) {
  if (!IsCompleteUncompressedTga(bytes, size)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (memory == nullptr) return nullptr;
  SDL_Surface* decoded = IMG_LoadTyped_RW(memory, 1, "TGA");
  if (decoded == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return argb;
}

}  // namespace

SDL_Surface* LoadFontImage(const char* path) {
  size_t size = 0;
  uint8_t* bytes = ReadSmallFile(path, &size);
  if (bytes == nullptr) return nullptr;
  SDL_Surface* surface = DecodeTga(bytes, size);
  std::free(bytes);
  return surface;
}

SDL_Surface* LoadImageBesideProgram(const char* name) {
  char* folder = SDL_GetBasePath();
  if (folder == nullptr) return nullptr;
  char path[4096];
  int written = std::snprintf(path, sizeof path, "%s%s", folder, name);
  SDL_free(folder);
  if (written <= 0 || written >= static_cast<int>(sizeof path)) return nullptr;
  return LoadFontImage(path);
}

GfxImage LockImage(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  return GfxImage{static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                  surface->pitch / 4};
}

void ReleaseImage(SDL_Surface* surface) {
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}
