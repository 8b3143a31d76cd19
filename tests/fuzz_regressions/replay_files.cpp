/*
 * Collects stored input files as named test cases and reads each one back as raw bytes.
 */
#include "tests/fuzz_regressions/replay_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tolv {

std::vector<ReplayFile> ListReplayFiles(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::vector<ReplayFile> files;
  for (const std::string& folder : folders) {
    std::error_code error;
    // With an error code, a missing folder answers false instead of throwing.
    if (!fs::is_directory(folder, error)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // The folder's name in front keeps equal file names from differently named folders apart.
      const std::string stem = fs::path(folder).filename().string();
      std::string name = stem + "_" + entry.path().filename().string();
      // GoogleTest wants plain names: corpus/a-1.bin becomes corpus_a_1_bin.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      files.push_back(ReplayFile{name, entry.path().string()});
    }
  }
  // Directory order is unspecified; sorting keeps the test order stable.
  std::sort(files.begin(), files.end(),
            [](const ReplayFile& a, const ReplayFile& b) { return a.path < b.path; });
  return files;
}

std::vector<unsigned char> ReadReplayFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

}  // namespace tolv
