#pragma once

#include <cstdint>

namespace tolv {

// Which file an open descriptor reaches, whatever name or link led to it: two names for one
// file give the same device and file number.

struct FileIdentity {
  bool known;  // false where the system gives no file numbers
  uint64_t device;
  uint64_t inode;
};

FileIdentity IdentityOfOpenFile(int descriptor);

bool IsSameFile(const FileIdentity& a, const FileIdentity& b);

}  // namespace tolv
