#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "session/file_identity.h"

namespace tolv {

// Every file one run reads or writes, gathered before any of them is written. Each output
// is claimed first: opened without losing a byte, compared with the input and with every
// output claimed before it, whatever names, links or letter case lead to them, and locked
// against another program writing it. Only once the session has really started is an
// output taken: emptied to be written in place, or, for a picture, written beside and put
// in its place whole. A run that stops before that leaves every file as it found it.
// Failures are told in one line in the caller's error buffer, without the program's name.

enum class OutputKind : uint8_t {
  InPlace,  // written line by line as the run goes: a log, a recording
  Whole,    // written once, at the end: a picture
};

struct RunFile {
  const char* what;  // "script", "log", "recording", "picture", "animation", in messages
  const char* path;
  bool output;
  OutputKind kind;
  int descriptor;  // an output's from its claim until it is taken; -1 otherwise
  bool created;    // the claim made the file, so a run that never writes it removes it
  bool taken;
  FileIdentity identity;
  std::unique_ptr<char[]> place;      // a whole output's file as its links resolve
  std::unique_ptr<char[]> temporary;  // a taken whole output's file beside it
};

constexpr size_t kMaxRunFiles = 6;

struct RunFiles {
  RunFile files[kMaxRunFiles];
  size_t count = 0;
};

// The input a run read, at path (nullptr: none), with the identity it had open.
void AddRunInput(RunFiles* files, const char* what, const char* path, const FileIdentity& identity);

// Claims the output at path (kept, not copied; nullptr: none, and nullptr back). nullptr, with error set,
// when it cannot be opened, is a file named before it ("the log X is the script itself:
// refused"), or another program holds it ("the recording X is busy: ...").
RunFile* ClaimRunOutput(RunFiles* files, const char* what, const char* path, OutputKind kind,
                        char* error, size_t errorSize);

// An in-place output, emptied, to write from its start; the caller closes it, which ends
// the lock. A whole output: a new file beside it, for PlaceWholeOutput to put in its place.
// nullptr, with error set, when it cannot be.
FILE* TakeRunOutput(RunFile* output, char* error, size_t errorSize);

// Puts a taken whole output, closed by the caller, in the place of its file. False, with
// error set, when it cannot be: its file is left as it was.
bool PlaceWholeOutput(RunFile* output, char* error, size_t errorSize);

// The end of the files' use: what was claimed and not taken is closed, files the claims made
// and nothing wrote are removed, and so is any whole output never put in its place.
void DropRunFiles(RunFiles* files);

}  // namespace tolv
