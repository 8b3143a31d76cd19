/*
 * Reads a file whole through one descriptor: open, check its kind and size, allocate, read, close.
 * The checks ask the open descriptor and not the path, so the file measured is the file read. Each
 * failure writes its reason where it is found, and once opened the descriptor is closed on success
 * and failure alike.
 */
#include "platform/sdl/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "session/utf8_files.h"

namespace tolv {

namespace {

// A FIFO opened for reading waits for a writer; Windows has no FIFOs and no such flag, and
// wants its files read as bytes.
#ifdef O_NONBLOCK
constexpr int kWithoutWaiting = O_NONBLOCK;
#else
constexpr int kWithoutWaiting = 0;
#endif
#ifdef O_BINARY
constexpr int kAsBytes = O_BINARY;
#else
constexpr int kAsBytes = 0;
#endif

bool ReadAll(int descriptor, uint8_t* bytes, size_t size) {
  size_t done = 0;
  // One read may bring less than was asked: 1000 bytes can come as 600 and then 400, so each round
  // goes on from done.
  while (done < size) {
    const ssize_t got = read(descriptor, bytes + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    // A return of 0 is the end of the file: it became shorter than fstat said, and a partly filled
    // buffer counts as failure.
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

// The size of the plain file behind descriptor, or -1 with the reason.
long long PlainFileSize(int descriptor, size_t maxBytes, FontFault* fault) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) {
    SetFontFault(fault, "cannot be read (%s)", std::strerror(errno));
    return -1;
  }
  // Comes before the size checks, since st_size tells nothing dependable about a FIFO or a device.
  if (!S_ISREG(status.st_mode)) {
    SetFontFault(fault, "not a regular file");
    return -1;
  }
  const long long size = static_cast<long long>(status.st_size);
  if (size == 0) {
    SetFontFault(fault, "empty");
    return -1;
  }
  if (static_cast<unsigned long long>(size) > maxBytes) {
    SetFontFault(fault, "too large (%lld bytes, at most %llu)", size,
                 static_cast<unsigned long long>(maxBytes));
    return -1;
  }
  return size;
}

}  // namespace

// Go by the returned pointer, not by size: size is left untouched when opening fails, and still
// holds the file's length when reading fails.
uint8_t* ReadFontFile(const char* path, size_t maxBytes, size_t* size, FontFault* fault) {
  const int descriptor = OpenUtf8Descriptor(path, O_RDONLY | kWithoutWaiting | kAsBytes, 0);
  if (descriptor < 0) {
    if (errno == ENOENT) {
      SetFontFault(fault, "missing");
    } else {
      SetFontFault(fault, "cannot be opened (%s)", std::strerror(errno));
    }
    return nullptr;
  }
  const long long length = PlainFileSize(descriptor, maxBytes, fault);
  uint8_t* bytes = nullptr;
  if (length > 0) {
    bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
    errno = 0;
    if (bytes == nullptr || !ReadAll(descriptor, bytes, static_cast<size_t>(length))) {
      SetFontFault(fault, "cannot be read (%s)", errno != 0 ? std::strerror(errno) : "cut short");
      std::free(bytes);
      bytes = nullptr;
    }
  }
  close(descriptor);
  *size = static_cast<size_t>(length > 0 ? length : 0);
  return bytes;
}

}  // namespace tolv
