#pragma once

#include <cstddef>
#include <memory>

#include "session/file_identity.h"
#include "session/script.h"

namespace tolv {

// A script read whole from its file and parsed, with the file's identity so that no output
// is written over it.

struct ScriptFile {
  std::unique_ptr<char[]> text;
  size_t size = 0;
  std::unique_ptr<ScriptEvent[]> events;
  std::unique_ptr<ScriptCheck[]> checks;
  Script script{};
  FileIdentity identity{};
};

// Reads and parses the script at path; nullptr leaves an empty script. False, with one line
// in error, when the file cannot be read, is too large or does not parse.
bool LoadScriptFile(const char* path, ScriptFile* file, char* error, size_t errorSize);

// Parses the text the file already holds (text, size), named name in messages. False, with
// one line in error, when it does not parse.
bool ParseScriptText(const char* name, ScriptFile* file, char* error, size_t errorSize);

}  // namespace tolv
