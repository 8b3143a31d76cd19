#include "session/run_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tolv {

namespace {

// A scratch folder of the test's own, removed afterwards.
class RunFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tolvarenk-run-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  std::string Path(const char* name) const { return folder_ + "/" + name; }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool Exists(const std::string& path) {
    struct stat entry;
    return lstat(path.c_str(), &entry) == 0;
  }

  std::string folder_;
};

// A second writer of a file is refused while the first holds it, and only then.
TEST_F(RunFilesTest, AFileBeingWrittenIsBusyForAnotherClaim) {
  const std::string path = Path("kept.script");  // kept as a program's arguments are
  RunFiles first;
  RunFiles second;
  char error[512] = "";
  RunFile* held = ClaimRunOutput(&first, "recording", path.c_str(), OutputKind::InPlace, error,
                                 sizeof error);
  ASSERT_NE(held, nullptr) << error;
  FILE* file = TakeRunOutput(held, error, sizeof error);
  ASSERT_NE(file, nullptr) << error;
  EXPECT_EQ(ClaimRunOutput(&second, "recording", path.c_str(), OutputKind::InPlace, error,
                           sizeof error),
            nullptr);
  EXPECT_EQ(std::string(error), "the recording " + path + " is busy: another program is writing it");
  std::fputs("seed 1\n", file);
  std::fclose(file);
  DropRunFiles(&first);
  EXPECT_EQ(Read(path), "seed 1\n") << "the refused claim touched the file";
  EXPECT_NE(ClaimRunOutput(&second, "recording", path.c_str(), OutputKind::InPlace, error,
                           sizeof error),
            nullptr)
      << error;
  DropRunFiles(&second);
}

// A run that never takes its outputs leaves the folder as it found it: the kept file as it
// was, the file its claim made gone again.
TEST_F(RunFilesTest, ARunThatNeverStartsLeavesEveryFileAsItWas) {
  // The claims keep the paths, as a program's arguments stay.
  const std::string kept = Path("kept.log");
  const std::string fresh = Path("new.png");
  for (OutputKind kind : {OutputKind::InPlace, OutputKind::Whole}) {
    Write(kept, "a player's log\n");
    RunFiles files;
    char error[512] = "";
    ASSERT_NE(ClaimRunOutput(&files, "log", kept.c_str(), kind, error, sizeof error), nullptr)
        << error;
    ASSERT_NE(ClaimRunOutput(&files, "picture", fresh.c_str(), kind, error, sizeof error), nullptr)
        << error;
    EXPECT_TRUE(Exists(fresh));
    DropRunFiles(&files);
    EXPECT_EQ(Read(kept), "a player's log\n");
    EXPECT_FALSE(Exists(fresh));
  }
}

// A picture named through a link replaces the file the link leads to, whole, and never a
// file that happens to bear the name it is written under first.
TEST_F(RunFilesTest, AWholeOutputReplacesTheFileItsLinkLeadsTo) {
  Write(Path("old.png"), "old picture");
  Write(Path("old.png.partial"), "someone's file");
  const std::string link = Path("link.png");
  ASSERT_EQ(symlink("old.png", link.c_str()), 0);
  RunFiles files;
  char error[512] = "";
  RunFile* output =
      ClaimRunOutput(&files, "picture", link.c_str(), OutputKind::Whole, error, sizeof error);
  ASSERT_NE(output, nullptr) << error;
  FILE* file = TakeRunOutput(output, error, sizeof error);
  ASSERT_NE(file, nullptr) << error;
  std::fputs("new picture", file);
  EXPECT_EQ(Read(Path("old.png")), "old picture") << "replaced before it was whole";
  std::fclose(file);
  ASSERT_TRUE(PlaceWholeOutput(output, error, sizeof error)) << error;
  DropRunFiles(&files);
  EXPECT_EQ(Read(Path("old.png")), "new picture");
  EXPECT_EQ(Read(Path("old.png.partial")), "someone's file");
  struct stat entry;
  ASSERT_EQ(lstat(link.c_str(), &entry), 0);
  EXPECT_TRUE(S_ISLNK(entry.st_mode));
  EXPECT_FALSE(Exists(Path("old.png.partial1")));
}

// The null device is no file a player keeps: named twice it is no clash, and a picture
// written there goes straight into it, with nothing made or replaced beside it.
TEST_F(RunFilesTest, TheNullDeviceIsWrittenAsItIs) {
  RunFiles files;
  char error[512] = "";
  ASSERT_NE(ClaimRunOutput(&files, "log", "/dev/null", OutputKind::InPlace, error, sizeof error),
            nullptr)
      << error;
  RunFile* picture =
      ClaimRunOutput(&files, "picture", "/dev/null", OutputKind::Whole, error, sizeof error);
  ASSERT_NE(picture, nullptr) << error;
  FILE* file = TakeRunOutput(picture, error, sizeof error);
  ASSERT_NE(file, nullptr) << error;
  std::fputs("bytes", file);
  std::fclose(file);
  EXPECT_TRUE(PlaceWholeOutput(picture, error, sizeof error)) << error;
  DropRunFiles(&files);
  struct stat entry;
  ASSERT_EQ(stat("/dev/null", &entry), 0);
  EXPECT_TRUE(S_ISCHR(entry.st_mode));
  EXPECT_FALSE(Exists("/dev/null.partial"));
}

}  // namespace

}  // namespace tolv
