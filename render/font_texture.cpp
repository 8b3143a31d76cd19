/*
 * Turns a TGA file into a texture in stages: the file is read whole into memory, checked, decoded
 * by SDL_image, converted to 32-bit words and uploaded. Each stage hands its result to the next,
 * and LoadFontTexture frees the bytes and the surface once the following stage is done with them.
 * A failure at any stage ends the load with false.
 */
#include "render/font_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>

#include "render/gfx_textures.h"
#include "render/gl_api.h"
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
  // SDL_RWsize gives a negative length on error, so this test must come before the casts to
  // size_t.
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
  // The stream reads straight from bytes without copying them, so they must stay allocated until
  // decoding ends.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (memory == nullptr) return nullptr;
  // The 1 makes SDL_image close the stream, even on failure. The type is named because a TGA has
  // no signature at its start to detect it by.
  SDL_Surface* decoded = IMG_LoadTyped_RW(memory, 1, "TGA");
  if (decoded == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return argb;
}

bool UploadSurface(SDL_Surface* surface, GfxTexture* texture) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (surface->w > maxSide || surface->h > maxSide) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The pitch is in bytes and the row length in words: a pitch of 1,024 becomes 256.
  bool made = CreateImageTexture(texture, surface->w, surface->h,
                                 static_cast<const uint32_t*>(surface->pixels), surface->pitch / 4);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!made) DestroyTexture(texture);
  return made;
}

}  // namespace

bool LoadFontTexture(const char* path, GfxTexture* texture) {
  size_t size = 0;
  uint8_t* bytes = ReadSmallFile(path, &size);
  if (bytes == nullptr) return false;
  SDL_Surface* surface = DecodeTga(bytes, size);
  std::free(bytes);
  if (surface == nullptr) return false;
  bool made = UploadSurface(surface, texture);
  SDL_FreeSurface(surface);
  return made;
}
