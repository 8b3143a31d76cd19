/*
 * Asks the system which file an open descriptor reaches and compares two such answers. What is not
 * a regular file, or cannot be queried, gets known false and matches nothing, not even itself.
 */
#include "session/file_identity.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <io.h>
#else
#include <sys/stat.h>
#endif

namespace tolv {

#ifdef _WIN32

// The C library's file numbers are all 0 there; the handle behind the descriptor has them.
FileIdentity IdentityOfOpenFile(int descriptor) {
  const intptr_t handle = _get_osfhandle(descriptor);
  if (handle == -1) return FileIdentity{};
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info))
    return FileIdentity{};
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined: high
  // 1 and low 5 give 4,294,967,301.
  return FileIdentity{true, info.dwVolumeSerialNumber,
                      (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

#else

FileIdentity IdentityOfOpenFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return FileIdentity{};
  return FileIdentity{true, static_cast<uint64_t>(status.st_dev),
                      static_cast<uint64_t>(status.st_ino)};
}

#endif

// Without the known tests, two failed lookups, both all zero, would pass for one file.
bool IsSameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

}  // namespace tolv
