#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct WebPAnimEncoder;  // libwebp's

namespace tolv {

// Pictures of the screen written to files: a still as PNG, an animation as WebP. Pixels are
// 0xAARRGGBB words, row 0 at the top; the screen has no transparency, so every picture is
// written opaque. Failures return false with one line in error (no program name).

// Writes a PNG to the file and closes it; path names it in messages.
bool WritePng(FILE* file, const char* path, const uint32_t* pixels, int32_t width, int32_t height,
              char* error, size_t errorSize);

// An animated WebP made frame by frame: every frame is scaled to the animation's size and
// shown for frameMs milliseconds.
struct WebpAnimation {
  FILE* file;
  const char* path;
  WebPAnimEncoder* encoder;
  int32_t width;  // the animation's size
  int32_t height;
  int32_t frameMs;
  int32_t frames;  // added so far
};

bool BeginWebpAnimation(WebpAnimation* animation, FILE* file, const char* path, int32_t width,
                        int32_t height, int32_t frameMs, char* error, size_t errorSize);
// pixels: one sourceWidth x sourceHeight picture.
bool AddWebpFrame(WebpAnimation* animation, const uint32_t* pixels, int32_t sourceWidth,
                  int32_t sourceHeight, char* error, size_t errorSize);
// Assembles the animation, writes it and closes the file.
bool FinishWebpAnimation(WebpAnimation* animation, char* error, size_t errorSize);
// Releases what a failed animation holds, closing the file; safe after Finish.
void DropWebpAnimation(WebpAnimation* animation);

}  // namespace tolv
