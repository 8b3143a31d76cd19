#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tolv {

// Files named by UTF-8 paths on every system. Windows takes file names as wide characters
// (its narrow calls read them in the local code page); elsewhere these are the plain calls.

// std::fopen.
std::FILE* OpenUtf8File(const char* path, const char* mode);

// The POSIX open(path, flags, mode); flags and mode as open's.
int OpenUtf8Descriptor(const char* path, int flags, int mode);

// True when something (a file, a folder) has that name.
bool Utf8PathExists(const char* path);

// Puts the file from in the place of to, replacing what is there in one step. False, with
// errno set, on failure.
bool ReplaceUtf8File(const char* from, const char* to);

// Removes the file. False, with errno set, on failure.
bool RemoveUtf8File(const char* path);

// The POSIX write and ftruncate on an open descriptor: writes all of size bytes, going on
// after a partial write; sets the file's size. False, with errno set, on failure.
bool WriteToDescriptor(int descriptor, const char* bytes, size_t size);
bool ResizeDescriptor(int descriptor, uint64_t size);

}  // namespace tolv
