#pragma once

#include <string>
#include <vector>

namespace tolv {

// Inputs kept on disk for replay: the fuzzers' seed corpora and every input that once
// broke something. Each file becomes one test case, named after the file.

struct ReplayFile {
  std::string name;  // usable as a test name
  std::string path;
};

// Every regular file in the folders, sorted by path; folders that do not exist add none.
std::vector<ReplayFile> ListReplayFiles(const std::vector<std::string>& folders);

std::vector<unsigned char> ReadReplayFile(const std::string& path);

}  // namespace tolv
