#include "session/file_identity.h"

#include <sys/stat.h>

namespace tolv {

FileIdentity IdentityOfOpenFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return FileIdentity{};
  // Windows reports no file numbers: every file there would look like every other.
  if (status.st_ino == 0) return FileIdentity{};
  return FileIdentity{true, static_cast<uint64_t>(status.st_dev),
                      static_cast<uint64_t>(status.st_ino)};
}

bool IsSameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

}  // namespace tolv
