/*
 * Makes, fills and releases the GL textures and framebuffers that the drawing code uses. The
 * target functions get their storage from CreateImageTexture without pixels, or from a
 * renderbuffer, attach it to a new framebuffer and end in AttachAndClear, which works on whatever
 * framebuffer is bound. GL names go into the caller's structs as they are made, even when a later
 * step fails, so the Destroy functions can still release them. The create functions leave their
 * new objects bound and need a current context.
 */
#include "render/gfx_textures.h"

#include <algorithm>
#include <cstdlib>

#include "render/gl_api.h"
#include "render/pixel_order.h"

namespace tolv {

namespace {

// Works on the framebuffer the caller has just bound, with its attachments already in place. The
// size is recorded even when the framebuffer is incomplete; only the result tells the two cases
// apart.
bool AttachAndClear(GfxSurface* surface, int32_t width, int32_t height, uint32_t colour) {
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Clearing an incomplete framebuffer would raise a GL error that a later glGetError would pick
  // up.
  if (complete) {
    // GL leaves new storage undefined; the game expects it clean.
    glViewport(0, 0, width, height);
    // The word is 0xAARRGGBB: 0xFF000000 gives red, green and blue 0.0 and alpha 1.0. Alpha needs
    // no mask, since an unsigned shift by 24 leaves just its eight bits.
    glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
                 (colour & 0xFF) / 255.0f, (colour >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  surface->width = width;
  surface->height = height;
  return complete;
}

}  // namespace

// With null pixels the storage is allocated but left undefined, which is how the target functions
// use it before they clear it.
bool CreateImageTexture(GfxTexture* texture, int32_t width, int32_t height, const uint32_t* pixels,
                        int32_t rowPixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Level 0 is the one level given storage here, so the texture's range of levels is closed to it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Words become R, G, B, A bytes first: the one upload GL ES offers for 8-bit channels.
  uint8_t* rgba = nullptr;
  if (pixels != nullptr && width > 0 && height > 0) {
    // Starting from size_t keeps the product out of 32-bit arithmetic: 32768 x 32768 texels need 4
    // GiB, more than an int32_t holds.
    rgba = static_cast<uint8_t*>(std::malloc(size_t{4} * width * height));
    if (rgba != nullptr)
      ArgbToRgbaBytes(pixels, width, height, rowPixels > 0 ? rowPixels : width, rgba);
  }
  // False when pixels were given but no converted copy exists; the texture then still gets
  // storage, with undefined texels, and the function reports failure.
  const bool converted = pixels == nullptr || rgba != nullptr;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // glTexImage2D has read the bytes by the time it returns, so the copy can go at once; free
  // accepts null.
  std::free(rgba);
  texture->name = name;
  texture->width = width;
  texture->height = height;
  return converted && name != 0 && glGetError() == GL_NO_ERROR;
}

void UpdateImageTexture(const GfxTexture* texture, const uint32_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture->name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Words become R, G, B, A bytes a band of rows at a time, in storage of a fixed size:
  // this runs every frame, and GL ES takes no BGRA.
  constexpr int32_t kBandBytes = 16384;
  uint8_t band[kBandBytes];
  const int32_t width = texture->width;
  // A row must fit the band, so 4096 texels is the widest taken. A wider one would make bandRows 0
  // and the loop would never advance; a width of 0 would divide by zero.
  if (width <= 0 || width * 4 > kBandBytes) return;
  // Whole rows only: a width of 640 takes 2560 bytes a row, so 6 rows fit. A height of 100 then
  // goes up in 16 bands of 6 and a last one of 4, cut by the min below.
  const int32_t bandRows = kBandBytes / (width * 4);
  for (int32_t y = 0; y < texture->height; y += bandRows) {
    const int32_t rows = std::min(bandRows, texture->height - y);
    ArgbToRgbaBytes(pixels + static_cast<size_t>(y) * width, width, rows, width, band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band);
  }
}

bool CreateTargetTexture(GfxTexture* texture, GfxSurface* surface, int32_t width, int32_t height) {
  if (!CreateImageTexture(texture, width, height, nullptr, 0)) return false;
  glGenFramebuffers(1, &surface->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
  return AttachAndClear(surface, width, height, 0x00000000);
}

bool CreateTargetTextures(GfxTexture* textures, int32_t count, GfxSurface* surface,
                          int32_t width, int32_t height) {
  constexpr int32_t kMostOutputs = 4;
  // Checked before anything is created, since outputs has room for four.
  if (count < 1 || count > kMostOutputs) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (!CreateImageTexture(&textures[i], width, height, nullptr, 0)) return false;
  }
  glGenFramebuffers(1, &surface->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
  GLenum outputs[kMostOutputs] = {};
  for (int32_t i = 0; i < count; ++i) {
    // Output i goes to attachment i, the only pairing GL ES accepts in glDrawBuffers.
    outputs[i] = GL_COLOR_ATTACHMENT0 + i;
    glFramebufferTexture2D(GL_FRAMEBUFFER, outputs[i], GL_TEXTURE_2D, textures[i].name, 0);
  }
  // A new framebuffer draws into attachment 0 alone. This list is part of the bound framebuffer's
  // state and must be set before AttachAndClear, whose glClear reaches only the listed
  // attachments.
  glDrawBuffers(count, outputs);
  return AttachAndClear(surface, width, height, 0x00000000);
}

bool CreateRenderbufferSurface(GfxSurface* surface, uint32_t* renderbuffer, int32_t width,
                               int32_t height) {
  glGenRenderbuffers(1, renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, *renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &surface->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, *renderbuffer);
  return AttachAndClear(surface, width, height, 0xFF000000);
}

void DestroyTexture(GfxTexture* texture) {
  if (texture->name != 0) glDeleteTextures(1, &texture->name);
  *texture = GfxTexture{};
}

// Deletes the framebuffer alone; the texture or renderbuffer attached to it is released through
// its own function.
void DestroySurface(GfxSurface* surface) {
  if (surface->framebuffer != 0) glDeleteFramebuffers(1, &surface->framebuffer);
  *surface = GfxSurface{};
}

// Zeroing the name afterwards makes a second call do nothing.
void DestroyRenderbuffer(uint32_t* renderbuffer) {
  if (*renderbuffer != 0) glDeleteRenderbuffers(1, renderbuffer);
  *renderbuffer = 0;
}

}  // namespace tolv
