#pragma once

#include <cstdint>

namespace tolv {

// Which file an open descriptor reaches, whatever name, case or link led to it: two names
// for one file give the same device and file number (on Windows the volume's serial number
// and the file's index).

struct FileIdentity {
  bool known;  // a plain file whose numbers the system gives; devices and pipes never are
  uint64_t device;
  uint64_t inode;
};

FileIdentity IdentityOfOpenFile(int descriptor);

// True only for two known identities of one file: the null device named twice is no clash.
bool IsSameFile(const FileIdentity& a, const FileIdentity& b);

}  // namespace tolv
