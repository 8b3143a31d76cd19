/*
 * Finds the font and banner pictures, decodes them to pixels and starts the drawing with no
 * presenter, so that frames stay in memory. A build flag decides whether ReadPicture takes the
 * pictures from arrays in the program or searches two places derived from ProgramFolder. A picture
 * that cannot be read is passed on as a null pointer and does not stop the start.
 * StopDrawingInMemory belongs only after a successful start, since a failed one shuts the drawing
 * down itself.
 */
#include "apps/tolvarenk-render/render_inputs.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "platform/tga_image.h"
#if defined(TOLV_PICTURES_COMPILED_IN)
#include "platform/embedded_assets.h"
#endif
#include "render/gfx.h"
#include "session/utf8_files.h"

namespace tolv {

namespace {

// The program file's folder with its separator; empty when it cannot be told.
std::string ProgramFolder() {
#if defined(_WIN32)
  wchar_t wide[4096];
  const DWORD length = GetModuleFileNameW(nullptr, wide, 4096);
  // A path too long for the buffer is cut and reported as the buffer's full size, so 4096 counts
  // as failure.
  if (length == 0 || length >= 4096) return std::string();
  char path[4 * 4096];
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), path,
                                        sizeof path - 1, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string folder(path, static_cast<size_t>(bytes));
  // Keeps the separator, so a file name can be appended directly. With no separator, npos + 1
  // wraps to 0 and the folder is empty.
  return folder.substr(0, folder.find_last_of("\\/") + 1);
#else
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return std::string();
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string folder(path, static_cast<size_t>(length));
  return folder.substr(0, folder.find_last_of('/') + 1);
#endif
}

// A decoded picture. image points into pixels, so pixels must not be resized, and must outlive any
// use of image.
struct Picture {
  std::vector<uint32_t> pixels;
  GfxImage image{};
};

#if defined(TOLV_PICTURES_COMPILED_IN)

// The picture compiled into the program under that name; false with the reason.
bool ReadPicture(const std::string&, const char* name, Picture* picture, std::string* why) {
  // Any name other than font.tga selects the banner, so a third picture needs its own case here.
  const bool font = std::string(name) == "font.tga";
  const uint8_t* bytes = font ? kFontTga : kBannerTga;
  const size_t size = font ? kFontTgaSize : kBannerTgaSize;
  TgaHeader header{};
  // The header is checked first because its width and height size the pixel buffer that DecodeTga
  // fills.
  if (CheckUncompressedTga(bytes, size, &header) == TgaFault::None) {
    picture->pixels.resize(size_t{header.width} * header.height);
    if (DecodeTga(bytes, size, header, picture->pixels.data())) {
      picture->image = GfxImage{picture->pixels.data(), header.width, header.height, header.width};
      return true;
    }
  }
  *why = std::string(name) + " compiled in: cannot be decoded";
  return false;
}

#else

// The first of the places that holds the file, decoded; false with the reason.
bool ReadPicture(const std::string& folder, const char* name, Picture* picture,
                 std::string* why) {
  const std::string places[2] = {folder + name, folder + TOLV_DATA_FROM_PROGRAM "/" + name};
  for (const std::string& path : places) {
    std::FILE* file = OpenUtf8File(path.c_str(), "rb");
    // Only a file that will not open sends the search on to the next place. One that opens but
    // cannot be decoded ends it with an error, even if a good copy lies in the other.
    if (file == nullptr) continue;
    TgaHeader header{};
    const TgaRead read = ReadTga(file, &picture->pixels, &header);
    std::fclose(file);
    if (read == TgaRead::NotTga) {
      *why = path + ": not an uncompressed TGA image the game reads";
      return false;
    }
    if (read == TgaRead::Undecodable) {
      *why = path + ": cannot be decoded";
      return false;
    }
    picture->image = GfxImage{picture->pixels.data(), header.width, header.height, header.width};
    return true;
  }
  *why = std::string(name) + ": missing (looked in " + places[0] + ", " + places[1] + ")";
  return false;
}


#endif

}  // namespace

bool StartDrawingInMemory(const char* program, FILE* err) {
  const std::string folder = ProgramFolder();
  // GfxInit receives pointers into these two locals, and their pixels are gone once this function
  // returns.
  Picture font;
  Picture banner;
  std::string why;
  const bool fontRead = ReadPicture(folder, "font.tga", &font, &why);
  if (!fontRead) std::fprintf(err, "%s: %s; glyphs are drawn as squares\n", program, why.c_str());
  const bool bannerRead = ReadPicture(folder, "banner.tga", &banner, &why);
  if (!bannerRead) std::fprintf(err, "%s: %s; the pause shows no banner\n", program, why.c_str());
  const GfxDef def{GfxPresenter{nullptr, nullptr}, fontRead ? &font.image : nullptr,
                   bannerRead ? &banner.image : nullptr};
  if (GfxInit(def)) return true;
  std::fprintf(err, "%s: cannot start the drawing: %s\n", program, GfxFailure());
  // Comes after GfxFailure has been read for the message.
  GfxShutdown();
  return false;
}

void StopDrawingInMemory() {
  GfxShutdown();
}

}  // namespace tolv
