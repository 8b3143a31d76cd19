/*
 * Encodes screen pixels as PNG, built by hand on top of zlib, and as animated WebP through
 * libwebp, into files the caller has already opened. For a still, WritePng has EncodePng build the
 * whole picture in memory: the pixels become RGBA bytes, FilterRow filters each row against the
 * unfiltered row above, zlib packs the result and PutChunk frames it. An animation goes through
 * BeginWebpAnimation, AddWebpFrame once per picture, then FinishWebpAnimation, with WebpAnimation
 * carrying the encoder, the file and the frame count between them. Nothing of an animation reaches
 * its file before FinishWebpAnimation.
 */
#include "apps/tolvarenk-render/picture_files.h"

#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tolv {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Always returns false, so that a caller can fill in the message and fail in one statement.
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
  // Cleared first, so that an errno left by some earlier call is not reported as this file's
  // failure. The flush's errno is kept because fclose, which runs whatever the flush gave, may
  // change it.
  errno = 0;
  const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (flushed && closed) return true;
  return Fail(error, errorSize, "picture", path,
              std::strerror(flushError != 0 ? flushError : errno));
}

void PutBigEndian(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers the four type bytes and the data, so
// start is taken after the length is written. An empty chunk such as IEND has length 0 and a CRC
// over its type only.
void PutChunk(std::vector<uint8_t>* out, const char type[4], const uint8_t* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  const size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data, data + size);
  const uLong crc = crc32(0, out->data() + start, static_cast<uInt>(size + 4));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// One byte's share of a row's cost: its distance from zero, bytes from 128 up counting as
// negative.
uint32_t Distance(uint8_t v) {
  // So 3 costs 3 and 254, standing for -2, costs 2.
  return v < 128 ? v : 256u - v;
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest a + b - c, ties going to
// a, then b. With a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so c is taken.
uint8_t Paeth(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Each row filtered five ways (none, sub, up, average, Paeth) and the one whose bytes lie
// nearest zero kept, the first of equals: the choice the common PNG writers make, so that
// the pictures come out as they always have.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t rowBytes, uint8_t* trial,
               uint8_t* chosen, std::vector<uint8_t>* out) {
  constexpr size_t kPixelBytes = 4;
  uint32_t best = UINT32_MAX;
  for (uint8_t filter = 0; filter < 5; ++filter) {
    uint32_t cost = 0;
    for (size_t i = 0; i < rowBytes; ++i) {
      // Neighbours are the same channel of the pixel to the left, hence four bytes back; left of
      // the row they count as 0.
      const int a = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
      const int b = above[i];
      const int c = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = a;
          break;
        case 2:
          predicted = b;
          break;
        case 3:
          // The sum is an int and does not wrap at 256: 200 and 101 give 150.
          predicted = (a + b) >> 1;
          break;
        case 4:
          predicted = Paeth(a, b, c);
          break;
        default:
          break;
      }
      // The difference wraps modulo 256, which a reader undoes by adding the prediction back
      // modulo 256.
      trial[i] = static_cast<uint8_t>(row[i] - predicted);
      cost += Distance(trial[i]);
    }
    // Strictly less, so a tie keeps the earlier filter. Filter 0 beats the starting maximum, so
    // chosen is filled before it is appended.
    if (cost < best) {
      best = cost;
      chosen[0] = filter;
      std::memcpy(chosen + 1, trial, rowBytes);
    }
  }
  out->insert(out->end(), chosen, chosen + 1 + rowBytes);
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int32_t width, int32_t height) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (width <= 0 || height <= 0) return {};
  // Red, green, blue and alpha bytes, opaque.
  std::vector<uint8_t> rgba(rowBytes * height);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    const uint32_t word = pixels[i];
    // The casts keep the low byte of each shift: 0xFF123456 becomes 0x12, 0x34, 0x56, and the
    // word's own alpha is ignored.
    rgba[4 * i + 0] = static_cast<uint8_t>(word >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(word >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(word);
    rgba[4 * i + 3] = 0xFF;
  }
  std::vector<uint8_t> filtered;
  filtered.reserve((rowBytes + 1) * height);
  // Stands in for the row above the first one, which PNG filters take as all zero.
  std::vector<uint8_t> none(rowBytes, 0);
  std::vector<uint8_t> trial(rowBytes);
  std::vector<uint8_t> chosen(rowBytes + 1);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* above = y > 0 ? rgba.data() + (y - 1) * rowBytes : none.data();
    FilterRow(rgba.data() + y * rowBytes, above, rowBytes, trial.data(), chosen.data(), &filtered);
  }

  // zlib's default level with its strategy for filtered images, the whole window.
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK)
    return {};
  // deflateBound gives room for the whole stream, so the single deflate call with Z_FINISH can end
  // it. Anything but Z_STREAM_END is treated as failure.
  std::vector<uint8_t> packed(deflateBound(&stream, static_cast<uLong>(filtered.size())));
  stream.next_in = filtered.data();
  stream.avail_in = static_cast<uInt>(filtered.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return {};

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(&header, static_cast<uint32_t>(width));
  PutBigEndian(&header, static_cast<uint32_t>(height));
  // Eight bits a channel, red, green, blue and alpha; deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(&png, "IHDR", header.data(), header.size());
  // The compressed stream in pieces of 8 KiB, as the common writers cut it.
  constexpr size_t kPiece = 8192;
  // A stream of 20,000 bytes becomes chunks of 8,192, 8,192 and 3,616; a reader joins them back
  // into one zlib stream.
  for (size_t at = 0; at < packed.size(); at += kPiece)
    PutChunk(&png, "IDAT", packed.data() + at, std::min(kPiece, packed.size() - at));
  PutChunk(&png, "IEND", nullptr, 0);
  return png;
}

bool WritePng(FILE* file, const char* path, const uint32_t* pixels, int32_t width, int32_t height,
              char* error, size_t errorSize) {
  const std::vector<uint8_t> png = EncodePng(pixels, width, height);
  if (png.empty()) {
    // The file is closed on every way out of this function, so the caller must not use or close it
    // afterwards.
    std::fclose(file);
    return Fail(error, errorSize, "picture", path, "zlib could not compress it");
  }
  if (std::fwrite(png.data(), 1, png.size(), file) != png.size()) {
    // Saved before fclose, which may overwrite errno.
    const int writeError = errno;
    std::fclose(file);
    return Fail(error, errorSize, "picture", path, std::strerror(writeError));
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
  // Alpha is forced on a copy because the caller's pixels are const.
  std::vector<uint32_t> opaque = OpaqueCopy(pixels, sourceWidth, sourceHeight);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
    return Fail(error, errorSize, "animation", animation->path, "the WebP library does not match");
  }
  // Lossless: the game's flat colours and one-pixel lines come out exact, and in fewer
  // bytes than lossy frames of the same play would take (a clip of the full row: 1.1 MB
  // against 2.6 MB at quality 80), at libwebp's default effort.
  config.lossless = 1;
  // Set before the import, so that the pixels are kept as ARGB rather than turned into YUV, which
  // would lose the exact colours.
  picture.use_argb = 1;
  picture.width = sourceWidth;
  picture.height = sourceHeight;
  // The words' bytes lie in memory as blue, green, red, alpha.
  bool ok = WebPPictureImportBGRA(&picture, reinterpret_cast<const uint8_t*>(opaque.data()),
                                  sourceWidth * 4) != 0;
  // The encoder accepts only frames of the size it was created with. Equal sizes skip the rescale
  // and stay exact.
  if (ok && (animation->width != sourceWidth || animation->height != sourceHeight)) {
    ok = WebPPictureRescale(&picture, animation->width, animation->height) != 0;
  }
  // When this frame starts, in milliseconds: with frameMs 32, the fourth frame (frames is 3)
  // starts at 96.
  const int timestamp = animation->frames * animation->frameMs;
  ok = ok && WebPAnimEncoderAdd(animation->encoder, &picture, timestamp, &config) != 0;
  WebPPictureFree(&picture);
  if (!ok) {
    return Fail(error, errorSize, "animation", animation->path,
                WebPAnimEncoderGetError(animation->encoder));
  }
  // Counted only once the encoder has taken the frame, since the next start time is derived from
  // it.
  ++animation->frames;
  return true;
}

bool FinishWebpAnimation(WebpAnimation* animation, char* error, size_t errorSize) {
  WebPData data;
  WebPDataInit(&data);
  const int end = animation->frames * animation->frameMs;
  // The encoder is given start times only, so a null frame marks where the last one ends. Five
  // frames of 32 ms end at 160, which leaves the last, started at 128, its full 32 ms.
  bool ok = WebPAnimEncoderAdd(animation->encoder, nullptr, end, nullptr) != 0 &&
            WebPAnimEncoderAssemble(animation->encoder, &data) != 0;
  if (!ok) {
    Fail(error, errorSize, "animation", animation->path,
         WebPAnimEncoderGetError(animation->encoder));
  }
  FILE* file = animation->file;
  // Cleared because the file is closed below in every branch; otherwise DropWebpAnimation would
  // close it again.
  animation->file = nullptr;
  if (ok && std::fwrite(data.bytes, 1, data.size, file) != data.size) {
    ok = Fail(error, errorSize, "animation", animation->path, std::strerror(errno));
    std::fclose(file);
  } else if (ok) {
    ok = CloseFile(file, animation->path, error, errorSize);
  } else {
    std::fclose(file);
  }
  // The assembled bytes belong to the caller and are freed separately from the encoder.
  WebPDataClear(&data);
  DropWebpAnimation(animation);
  return ok;
}

// Both fields are cleared after release, so a second call does nothing.
void DropWebpAnimation(WebpAnimation* animation) {
  if (animation->encoder != nullptr) WebPAnimEncoderDelete(animation->encoder);
  animation->encoder = nullptr;
  if (animation->file != nullptr) std::fclose(animation->file);
  animation->file = nullptr;
}

}  // namespace tolv
