/*
 * Checks the list of places where the font is looked for: font.tga in the program's own folder
 * first, then font.tga in a data folder given relative to it. A table of folder layouts goes
 * through ListFontPlacesFor, which takes both folders, while ListFontPlaces is given only the
 * program's folder. The remaining tests cover a folder that does not fit and the one-line text
 * made from a list. Paths are compared as strings, so the folders need not exist.
 */
#include "platform/sdl/font_places.h"

#include <gtest/gtest.h>

#include <string>

namespace tolv {

namespace {

struct PlacesCase {
  const char* name;
  const char* programFolder;
  const char* dataFromProgram;
  const char* besideProgram;
  const char* installed;
};

class Places : public ::testing::TestWithParam<PlacesCase> {};

// The data path must come out resolved: from /usr/bin/ the step ../ drops bin and gives
// /usr/share/tolvarenk/font.tga. At the root a step up stays at the root, and ..x is a plain name.
// Two equal paths still count as two.
TEST_P(Places, BesideTheProgramThenTheDataFolder) {
  const PlacesCase& c = GetParam();
  FontPlaces places = ListFontPlacesFor(c.programFolder, c.dataFromProgram);
  ASSERT_EQ(places.count, 2);
  EXPECT_STREQ(places.path[0], c.besideProgram);
  EXPECT_STREQ(places.path[1], c.installed);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Places,
    ::testing::Values(
        PlacesCase{"usr", "/usr/bin/", "../share/tolvarenk", "/usr/bin/font.tga",
                   "/usr/share/tolvarenk/font.tga"},
        PlacesCase{"games", "/usr/games/", "../share/games/tolvarenk", "/usr/games/font.tga",
                   "/usr/share/games/tolvarenk/font.tga"},
        PlacesCase{"deep_prefix", "/home/ann/.local/bin/", "../share/tolvarenk",
                   "/home/ann/.local/bin/font.tga", "/home/ann/.local/share/tolvarenk/font.tga"},
        PlacesCase{"root_prefix", "/bin/", "../share/tolvarenk", "/bin/font.tga",
                   "/share/tolvarenk/font.tga"},
        PlacesCase{"above_the_root", "/", "../share/tolvarenk", "/font.tga",
                   "/share/tolvarenk/font.tga"},
        PlacesCase{"two_levels", "/opt/tolvarenk/lib/bin/", "../../share/tolvarenk",
                   "/opt/tolvarenk/lib/bin/font.tga", "/opt/tolvarenk/share/tolvarenk/font.tga"},
        PlacesCase{"data_below_program", "/opt/tolvarenk/", "data", "/opt/tolvarenk/font.tga",
                   "/opt/tolvarenk/data/font.tga"},
        PlacesCase{"data_is_program_folder", "/opt/tolvarenk/", "", "/opt/tolvarenk/font.tga",
                   "/opt/tolvarenk/font.tga"},
        PlacesCase{"dots_in_a_name", "/opt/..x/bin/", "..x/share", "/opt/..x/bin/font.tga",
                   "/opt/..x/bin/..x/share/font.tga"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Places, ThisBuildLooksInShareTolvarenkBesideTheProgramFolder) {
  FontPlaces places = ListFontPlaces("/usr/local/games/");
  ASSERT_EQ(places.count, 2);
  EXPECT_STREQ(places.path[0], "/usr/local/games/font.tga");
  EXPECT_STREQ(places.path[1], "/usr/local/share/tolvarenk/font.tga");
}

TEST(Places, AFolderTooLongForAPathIsLeftOut) {
  // The long name alone fills the capacity, and ../ takes away only bin, so both paths are too
  // long and neither may appear cut short.
  std::string folder = "/" + std::string(kFontPlaceCapacity, 'a') + "/bin/";
  FontPlaces places = ListFontPlacesFor(folder.c_str(), "../share/tolvarenk");
  EXPECT_EQ(places.count, 0);
}

TEST(Places, DescribedInOrderAndCutToFit) {
  FontPlaces places = ListFontPlacesFor("/p/bin/", "../share/tolvarenk");
  char text[128];
  DescribeFontPlaces(places, text, sizeof text);
  EXPECT_STREQ(text, "/p/bin/font.tga, /p/share/tolvarenk/font.tga");
  // Twelve bytes hold eleven characters and the terminating zero, so the text stops after
  // /p/bin/font.
  char small[12];
  DescribeFontPlaces(places, small, sizeof small);
  EXPECT_STREQ(small, "/p/bin/font");
}

}  // namespace

}  // namespace tolv
