/*
 * Looks up resources by name in two real folders on disk, the override searched ahead of the
 * built-in one. The fixture writes the files afresh for each test; the tests then read text, find
 * paths and load JSON records through the same Resources object. Names that would step outside the
 * folders must be refused in every lookup, and a failed load must say which resource it was.
 */
#include "engine/resources/resources.hpp"

#include <gtest/gtest.h>

#include "engine/core/json_reader.hpp"
#include "support/temp_folder.hpp"

namespace Sample {
struct Configuration {
  int levelsCount = 0;
};
LUMI_JSON_FIELDS(Configuration, levelsCount)
}  // namespace Sample

namespace Palvenor::Engine {
namespace {

using Testing::TempFolder;

// An override folder in front of the built-in one, and a file outside both that no name reaches.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    root.Write("override/Levels/2.json", "override 2");
    root.Write("builtin/Levels/1.json", "builtin 1");
    root.Write("builtin/Levels/2.json", "builtin 2");
    root.Write("builtin/game_configuration.json", R"({"levelsCount": 40})");
    root.Write("builtin/sounds/Button.wav", "RIFF");
    root.Write("builtin/broken.json", R"({"levelsCount": )");
    root.Write("builtin/wrong.json", R"({"levelsCount": "forty"})");
    root.Write("secret.json", "outside");
  }

  // Must be declared before resources, which takes its paths from it. Both members are built
  // before the constructor body runs, so the folders are still missing when Resources is made.
  TempFolder root;
  Resources resources{{root / "override", root / "builtin"}};
};

TEST_F(ResourcesTest, TheFirstFolderThatHoldsANameWins) {
  // Names may leave out the extension: Levels/1 finds Levels/1.json, while the sound below is
  // asked for with its .wav.
  EXPECT_EQ(resources.ReadText("Levels/1"), "builtin 1");
  EXPECT_EQ(resources.ReadText("Levels/2"), "override 2");
  EXPECT_EQ(resources.FindFile("sounds/Button.wav"), root / "builtin/sounds/Button.wav");
  EXPECT_EQ(resources.FindFile("game_configuration"), root / "builtin/game_configuration.json");
  EXPECT_TRUE(resources.Exists("Levels/2"));
  EXPECT_FALSE(resources.Exists("Levels/3"));
  EXPECT_FALSE(resources.Exists("Levels")) << "a folder is not a resource";
  EXPECT_EQ(resources.ReadText("Levels/3"), std::nullopt);
}

TEST_F(ResourcesTest, NamesCannotLeaveTheFolders) {
  // An absolute path without the extension, like any other name, so that it would match the file
  // if absolute names were accepted. The string must outlive the list below, which borrows its
  // characters.
  const std::string outside = (root / "secret").string();
  for (const std::string name :
       {"", "../secret", "Levels/../../secret", "..", "Levels/..", "/etc/passwd", outside.c_str(),
        "Levels\\..\\..\\secret", "Levels/"}) {
    EXPECT_FALSE(Resources::IsValidName(name)) << name;
    EXPECT_FALSE(resources.Exists(name)) << name;
    EXPECT_EQ(resources.ReadText(name), std::nullopt) << name;
  }
  // The explicit length of 13 keeps the zero byte and the .wav behind it in the view; a plain C
  // string would end at Levels/1 and be valid.
  EXPECT_FALSE(Resources::IsValidName(std::string_view("Levels/1\0.wav", 13)));
  // Two dots are refused as a whole path part, not inside a part as in a..b, and a leading ./ is
  // harmless.
  for (const auto* name : {"Levels/1", "Popups/WinPopup", "a..b", "./Levels/1", "sounds/x.wav"}) {
    EXPECT_TRUE(Resources::IsValidName(name)) << name;
  }
}

TEST_F(ResourcesTest, LoadsRecordsAndNamesTheResourceInEveryError) {
  EXPECT_EQ(resources.LoadJsonResource<Sample::Configuration>("game_configuration").levelsCount,
            40);
  struct Case {
    const char* name;
    const char* messageStart;
  };
  for (const auto& [name, messageStart] :
       {Case{"Levels/99", "Levels/99: no such resource"},
        Case{"../secret", "../secret: not a valid resource name"},
        Case{"broken", "broken: not valid JSON: "},
        Case{"wrong", R"(wrong: levelsCount: expected an integer, found "forty")"}}) {
    try {
      resources.LoadJsonResource<Sample::Configuration>(name);
      // Reached only if nothing was thrown, so a load that quietly succeeds fails the test.
      ADD_FAILURE() << "no error for " << name;
    } catch (const JsonError& error) {
      // Comparing the start is enough: for broken JSON the parser's own words follow the prefix.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(messageStart)) << error.what();
    }
  }
}

}  // namespace
}  // namespace Palvenor::Engine
