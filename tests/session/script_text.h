#pragma once

#include <memory>
#include <string>

#include "session/script_file.h"

namespace tolv {

// A script parsed from text in memory, as if read from a file named name.
inline bool LoadScriptText(const std::string& text, ScriptFile* file, std::string* error,
                           const char* name = "case.script") {
  file->text = std::make_unique<char[]>(text.size() + 1);
  text.copy(file->text.get(), text.size());
  file->size = text.size();
  char buffer[512] = "";
  const bool ok = ParseScriptText(name, file, buffer, sizeof buffer);
  *error = buffer;
  return ok;
}

}  // namespace tolv
