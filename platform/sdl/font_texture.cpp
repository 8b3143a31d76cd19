/*
 * Turns TGA bytes, from a file or from memory, into an ARGB8888 surface, or into nullptr with a
 * reason in fault. LoadFontFile goes through LoadFontImage, which reads the file and hands its
 * bytes to DecodeImage; that checks the format, decodes with SDL_image and refuses a picture with
 * nothing visible. A surface that is to be drawn from then passes through LockImage and ends in
 * ReleaseImage.
 */
#include "platform/sdl/font_texture.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/font_file.h"
#include "platform/sdl/sdl_window.h"
#include "platform/tga_image.h"

namespace tolv {

namespace {

// The largest file a TGA within the side limit can be, with its id and a footer.
constexpr size_t kMaxFontFileBytes =
    size_t{kTgaMaxSide} * kTgaMaxSide * 4 + kTgaHeaderSize + 255 + 4096;

bool CheckTga(const uint8_t* bytes, size_t size, FontFault* fault) {
  TgaHeader header{};
  // Asked before SDL_image sees the bytes, so that each kind of unusable picture gets a reason of
  // its own.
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
  // Reached only by a value outside the cases above. With no default in the switch, a compiler can
  // warn when TgaFault gains a case.
  return false;
}

SDL_Surface* DecodeTga(const uint8_t* bytes, size_t size, FontFault* fault) {
  if (!CheckTga(bytes, size, fault)) return nullptr;
  // The stream reads straight from bytes without copying them, so they must stay alive until
  // decoding ends. The 1 passed to IMG_LoadTyped_RW makes it close the stream, on failure too.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  SDL_Surface* decoded = memory != nullptr ? IMG_LoadTyped_RW(memory, 1, "TGA") : nullptr;
  // Whatever layout the decoder chose, the copy has one 32-bit word per pixel with alpha on top,
  // which HasVisiblePixel depends on.
  SDL_Surface* argb =
      decoded != nullptr ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(decoded);
  if (argb == nullptr) SetFontFault(fault, "cannot be decoded (%s)", SDL_GetError());
  return argb;
}

// A font whose every texel has alpha 0 draws nothing at all.
bool HasVisiblePixel(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool visible = false;
  for (int y = 0; y < surface->h && !visible; ++y) {
    // The pitch counts bytes and may be more than four times the width, so the row is found in
    // bytes and only then read as words.
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    // Alpha is the top byte: 0x01FFFFFF shifted by 24 gives 1 and is visible, 0x00FFFFFF gives 0.
    // The first hit ends both loops.
    for (int x = 0; x < surface->w && !visible; ++x) visible = (row[x] >> 24) != 0;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return visible;
}

}  // namespace

SDL_Surface* DecodeImage(const uint8_t* bytes, size_t size, FontFault* fault) {
  fault->reason[0] = '\0';
  SDL_Surface* surface = DecodeTga(bytes, size, fault);
  if (surface != nullptr && !HasVisiblePixel(surface)) {
    SetFontFault(fault, "transparent in every pixel, so no text would show");
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return surface;
}

SDL_Surface* LoadFontImage(const char* path, FontFault* fault) {
  fault->reason[0] = '\0';
  size_t size = 0;
  uint8_t* bytes = ReadFontFile(path, kMaxFontFileBytes, &size, fault);
  if (bytes == nullptr) return nullptr;
  SDL_Surface* surface = DecodeImage(bytes, size, fault);
  // The surface has pixels of its own by now, so the file's bytes are no longer needed.
  std::free(bytes);
  return surface;
}

// A font that cannot be used still lets the game run, with square glyphs; the player is
// told which file and why in one line.
SDL_Surface* LoadFontFile(const char* path) {
  FontFault fault;
  SDL_Surface* font = LoadFontImage(path, &fault);
  if (font == nullptr) {
    std::fprintf(stderr, "%s: font %s: %s; glyphs are drawn as squares\n", SdlProgramName(), path,
                 fault.reason);
  }
  return font;
}

GfxImage LockImage(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The last value is the row step in pixels, not bytes: a pitch of 1024 becomes 256. The image
  // only borrows the surface's pixels.
  return GfxImage{static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                  surface->pitch / 4};
}

// Undoes the lock taken by LockImage before freeing. nullptr is allowed, so a caller without a
// font needs no branch.
void ReleaseImage(SDL_Surface* surface) {
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}

}  // namespace tolv
