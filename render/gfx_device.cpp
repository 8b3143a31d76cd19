/*
 * Owns the pictures of the graphics layer and the state that drawing uses: the current target, its
 * clip box and the blend. GfxInit sets up the fixed pixel arrays, copies the font and banner, and
 * publishes pointers into the one Device; GfxShutdown withdraws them and frees the copies. Drawing
 * code gets its target and blend through CurrentRasterTarget and CurrentRasterBlend, so setting a
 * target, scissor or blend affects every later primitive. A frame ends with the back buffer going
 * to the presenter.
 */
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/gfx.h"
#include "render/gfx_state.h"
#include "render/glyph_boxes.h"

namespace tolv {

GfxSurface* BackBufferSurface = nullptr;
GfxTexture* VesselCanvas = nullptr;
GfxSurface* VesselCanvasSurface = nullptr;
GfxTexture* HistoryTextures[2] = {nullptr, nullptr};
GfxSurface* HistorySurfaces[2] = {nullptr, nullptr};
GfxTexture* FontTexture = nullptr;
GfxBanner* BannerFont = nullptr;

namespace {

constexpr int32_t kTargetPixels = kTargetTextureSize * kTargetTextureSize;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kTransparentBlack = 0x00000000;

// The pictures drawn into, for the whole run: nothing is allocated once the game runs.
uint32_t backBufferPixels[kBackBufferWidth * kBackBufferHeight];
uint32_t canvasPixels[kTargetPixels];
uint32_t historyPixels[2][kTargetPixels];

// A texture and its surface hold images over the same pixels, so what is drawn into canvasSurface
// can be sampled from canvas with no copy between.
struct Device {
  GfxPresenter presenter;
  GfxSurface backBuffer;
  GfxTexture canvas;
  GfxSurface canvasSurface;
  GfxTexture history[2];
  GfxSurface historySurface[2];
  GfxTexture font;
  GfxBanner banner;
  // Null means no picture is kept. GfxInit publishes FontTexture and BannerFont by testing these
  // two.
  uint32_t* fontPixels;  // the copies GfxInit keeps
  uint32_t* bannerPixels;
  GfxSurface* target;
  RasterBox box;
  RasterBlend blend;
};

Device device;
char failure[256];

bool Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Returns false so that a caller can record the reason and fail in one statement. Text beyond 255
// characters is cut off.
bool Fail(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(failure, sizeof failure, format, arguments);
  va_end(arguments);
  return false;
}

// Describes packed rows, one width apart, and takes no ownership of the pixels.
RasterImage Image(uint32_t* pixels, int32_t width, int32_t height) {
  return RasterImage{pixels, width, height, width};
}

void Fill(uint32_t* pixels, int32_t count, uint32_t colour) {
  for (int32_t i = 0; i < count; ++i) pixels[i] = colour;
}

// A copy of the picture with its rows packed; false, with nothing kept, when there is no
// picture or no memory for it.
bool Keep(const GfxImage* image, uint32_t** kept, GfxTexture* texture) {
  if (image == nullptr || image->pixels == nullptr || image->width <= 0 || image->height <= 0)
    return false;
  // Source rows may be padded, while the copy's are not. For a picture 100 wide with rows 128
  // words apart, row 2 is read from word 256 and written at word 200.
  const int32_t rowPixels = image->rowPixels > 0 ? image->rowPixels : image->width;
  const size_t count = static_cast<size_t>(image->width) * image->height;
  *kept = static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t)));
  if (*kept == nullptr) return false;
  for (int32_t y = 0; y < image->height; ++y)
    std::memcpy(*kept + static_cast<size_t>(y) * image->width,
                image->pixels + static_cast<size_t>(y) * rowPixels,
                sizeof(uint32_t) * image->width);
  texture->image = Image(*kept, image->width, image->height);
  return true;
}

RasterFactor Factor(GfxBlend blend) {
  switch (blend) {
    case GfxBlend::Zero:
      return RasterFactor::Zero;
    case GfxBlend::One:
      return RasterFactor::One;
    case GfxBlend::SrcAlpha:
      return RasterFactor::SourceAlpha;
    case GfxBlend::InvSrcAlpha:
      return RasterFactor::InverseSourceAlpha;
  }
  // Reached only by a value outside the enumeration.
  return RasterFactor::One;
}

void PublishState() {
  BackBufferSurface = &device.backBuffer;
  VesselCanvas = &device.canvas;
  VesselCanvasSurface = &device.canvasSurface;
  for (int32_t i = 0; i < 2; ++i) {
    HistoryTextures[i] = &device.history[i];
    HistorySurfaces[i] = &device.historySurface[i];
  }
}

void PublishNone() {
  BackBufferSurface = nullptr;
  VesselCanvas = nullptr;
  VesselCanvasSurface = nullptr;
  for (int32_t i = 0; i < 2; ++i) {
    HistoryTextures[i] = nullptr;
    HistorySurfaces[i] = nullptr;
  }
  FontTexture = nullptr;
  BannerFont = nullptr;
}

}  // namespace

// Follows device.target, so it may be called only between a successful GfxInit and GfxShutdown.
RasterTarget CurrentRasterTarget() {
  return RasterTarget{device.target->image, device.box};
}

RasterBlend CurrentRasterBlend() {
  return device.blend;
}

bool GfxInit(const GfxDef& def) {
  failure[0] = '\0';
  // Frees the copies of an earlier GfxInit, which would otherwise leak when their pointers are
  // overwritten below.
  GfxShutdown();
  device.presenter = def.presenter;
  device.backBuffer.image = Image(backBufferPixels, kBackBufferWidth, kBackBufferHeight);
  device.canvas.image = Image(canvasPixels, kTargetTextureSize, kTargetTextureSize);
  device.canvasSurface.image = device.canvas.image;
  for (int32_t i = 0; i < 2; ++i) {
    device.history[i].image = Image(historyPixels[i], kTargetTextureSize, kTargetTextureSize);
    device.historySurface[i].image = device.history[i].image;
  }
  // A new target starts clean: the back buffer black, the textures without alpha.
  Fill(backBufferPixels, kBackBufferWidth * kBackBufferHeight, kOpaqueBlack);
  Fill(canvasPixels, kTargetPixels, kTransparentBlack);
  for (uint32_t* history : historyPixels) Fill(history, kTargetPixels, kTransparentBlack);
  // A null font or banner is no error, but one that is given and cannot be copied is. The global
  // pointers are still null on these failures, and a font already copied stays in device until
  // GfxShutdown.
  if (def.font != nullptr && !Keep(def.font, &device.fontPixels, &device.font))
    return Fail("cannot keep the %d x %d font picture", def.font->width, def.font->height);
  if (def.banner != nullptr && !Keep(def.banner, &device.bannerPixels, &device.banner.texture))
    return Fail("cannot keep the %d x %d banner", def.banner->width, def.banner->height);
  if (device.fontPixels != nullptr) FontTexture = &device.font;
  if (device.bannerPixels != nullptr) BannerFont = &device.banner;
  MeasureGlyphBoxes(FontTexture != nullptr ? def.font : nullptr);
  PublishState();
  device.blend = kRasterOver;
  // Comes after the back buffer's image is set, because the clip box is taken from that image.
  GfxSetRenderTarget(&device.backBuffer);
  return true;
}

const char* GfxFailure() {
  return failure;
}

void GfxShutdown() {
  PublishNone();
  std::free(device.fontPixels);
  std::free(device.bannerPixels);
  // Resetting the whole state nulls the freed pointers, so calling this again frees nothing twice.
  // It also drops the presenter and the target; the failure text is kept.
  device = Device{};
}

void GfxBeginFrame() {
  GfxClear(kOpaqueBlack);
}

void GfxEndFrame() {
  // The back buffer is handed over whichever target is current. Without a presenter the picture is
  // simply not shown.
  if (device.presenter.present != nullptr)
    device.presenter.present(backBufferPixels, kBackBufferWidth, kBackBufferHeight,
                             device.presenter.context);
}

// Widens the clip box to the whole surface, ending any scissor, but leaves the blend as it was.
// Only the pointer is kept, so the surface must outlive its use as target.
void GfxSetRenderTarget(GfxSurface* surface) {
  device.target = surface;
  device.box = WholeImage(surface->image);
}

// The rectangle is cut to the target, not to the previous scissor, so a second call replaces the
// first. On the 1,024-wide back buffer, x = 1000 with width 100 gives columns 1000 to 1023.
void GfxSetScissor(int32_t x, int32_t y, int32_t width, int32_t height) {
  const RasterBox whole = WholeImage(device.target->image);
  device.box = RasterBox{x > whole.left ? x : whole.left, y > whole.top ? y : whole.top,
                         x + width < whole.right ? x + width : whole.right,
                         y + height < whole.bottom ? y + height : whole.bottom};
}

// Fills only the current clip box, so a clear after GfxSetScissor leaves the rest of the target
// alone.
void GfxClear(uint32_t colour) {
  RasterFill(CurrentRasterTarget(), colour);
}

void GfxSetBlend(GfxBlend source, GfxBlend destination) {
  device.blend = RasterBlend{Factor(source), Factor(destination)};
}

// Nothing is clipped here: the rectangle must lie inside the surface, and pixels must have room
// for width x height words. With 512-word rows, x = 5 and y = 3, copying starts at word 1,541.
void GfxReadPixels(const GfxSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t* pixels) {
  const RasterImage& image = surface->image;
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(pixels + static_cast<size_t>(row) * width,
                image.pixels + static_cast<size_t>(y + row) * image.rowPixels + x,
                sizeof(uint32_t) * width);
}

}  // namespace tolv
