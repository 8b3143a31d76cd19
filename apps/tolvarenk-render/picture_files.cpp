#include "apps/tolvarenk-render/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tolv {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
// Lossy frames at this quality keep the thin outlines readable and a few seconds of play
// within a couple of megabytes.
constexpr float kWebpQuality = 80.0f;

bool Fail(char* error, size_t errorSize, const char* what, const char* path, const char* why) {
  std::snprintf(error, errorSize, "cannot write %s %s: %s", what, path, why);
  return false;
}

std::vector<uint32_t> OpaqueCopy(const uint32_t* pixels, int32_t width, int32_t height) {
  std::vector<uint32_t> copy(pixels, pixels + static_cast<size_t>(width) * height);
  for (uint32_t& pixel : copy) pixel |= kOpaque;
  return copy;
}

bool CloseFile(FILE* file, const char* path, char* error, size_t errorSize) {
  errno = 0;
  const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (flushed && closed) return true;
  return Fail(error, errorSize, "picture", path,
              std::strerror(flushError != 0 ? flushError : errno));
}

}  // namespace

bool WritePng(FILE* file, const char* path, const uint32_t* pixels, int32_t width, int32_t height,
              char* error, size_t errorSize) {
  std::vector<uint32_t> opaque = OpaqueCopy(pixels, width, height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    std::fclose(file);
    return Fail(error, errorSize, "picture", path, SDL_GetError());
  }
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  const bool saved = out != nullptr && IMG_SavePNG_RW(surface, out, 1) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    std::fclose(file);
    return Fail(error, errorSize, "picture", path, SDL_GetError());
  }
  return CloseFile(file, path, error, errorSize);
}

bool BeginWebpAnimation(WebpAnimation* animation, FILE* file, const char* path, int32_t width,
                        int32_t height, int32_t frameMs, char* error, size_t errorSize) {
  *animation = WebpAnimation{file, path, nullptr, width, height, frameMs, 0};
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) {
    return Fail(error, errorSize, "animation", path, "the WebP library does not match");
  }
  options.anim_params.loop_count = 0;  // round and round, as a picture in a page should
  options.anim_params.bgcolor = kOpaque;
  animation->encoder = WebPAnimEncoderNew(width, height, &options);
  if (animation->encoder == nullptr) {
    return Fail(error, errorSize, "animation", path, "the WebP encoder could not start");
  }
  return true;
}

bool AddWebpFrame(WebpAnimation* animation, const uint32_t* pixels, int32_t sourceWidth,
                  int32_t sourceHeight, char* error, size_t errorSize) {
  std::vector<uint32_t> opaque = OpaqueCopy(pixels, sourceWidth, sourceHeight);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
    return Fail(error, errorSize, "animation", animation->path, "the WebP library does not match");
  }
  config.quality = kWebpQuality;
  picture.use_argb = 1;
  picture.width = sourceWidth;
  picture.height = sourceHeight;
  // The words' bytes lie in memory as blue, green, red, alpha.
  bool ok = WebPPictureImportBGRA(&picture, reinterpret_cast<const uint8_t*>(opaque.data()),
                                  sourceWidth * 4) != 0;
  if (ok && (animation->width != sourceWidth || animation->height != sourceHeight)) {
    ok = WebPPictureRescale(&picture, animation->width, animation->height) != 0;
  }
  const int timestamp = animation->frames * animation->frameMs;
  ok = ok && WebPAnimEncoderAdd(animation->encoder, &picture, timestamp, &config) != 0;
  WebPPictureFree(&picture);
  if (!ok) {
    return Fail(error, errorSize, "animation", animation->path,
                WebPAnimEncoderGetError(animation->encoder));
  }
  ++animation->frames;
  return true;
}

bool FinishWebpAnimation(WebpAnimation* animation, char* error, size_t errorSize) {
  WebPData data;
  WebPDataInit(&data);
  const int end = animation->frames * animation->frameMs;
  bool ok = WebPAnimEncoderAdd(animation->encoder, nullptr, end, nullptr) != 0 &&
            WebPAnimEncoderAssemble(animation->encoder, &data) != 0;
  if (!ok) {
    Fail(error, errorSize, "animation", animation->path,
         WebPAnimEncoderGetError(animation->encoder));
  }
  FILE* file = animation->file;
  animation->file = nullptr;
  if (ok && std::fwrite(data.bytes, 1, data.size, file) != data.size) {
    ok = Fail(error, errorSize, "animation", animation->path, std::strerror(errno));
    std::fclose(file);
  } else if (ok) {
    ok = CloseFile(file, animation->path, error, errorSize);
  } else {
    std::fclose(file);
  }
  WebPDataClear(&data);
  DropWebpAnimation(animation);
  return ok;
}

void DropWebpAnimation(WebpAnimation* animation) {
  if (animation->encoder != nullptr) WebPAnimEncoderDelete(animation->encoder);
  animation->encoder = nullptr;
  if (animation->file != nullptr) std::fclose(animation->file);
  animation->file = nullptr;
}

}  // namespace tolv
