#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

// A level file the game cannot play, entered as a player enters it: the error names the file and
// the place, the player is told over the map, and the store keeps what it had.
TEST(BrokenLevel, IsRefusedWithAnAlertOverTheMapAndNothingSpent) {
  const Engine::Testing::TempFolder folder;
  fs::create_directories(folder.Path() / "resources" / "Levels");
  std::ofstream(folder.Path() / "resources" / "Levels" / "1.json") << R"({"id": 1, "width": 0})";
  const nlohmann::json store = {{"AgreeWithPrivacyPolicy", 1},
                                {"next_level", 1},
                                {"num_bonuses_0", 2},
                                {"num_boosters_0", 3}};
  std::ofstream(folder.Path() / "save.json") << store.dump();

  App::DriverOptions options;
  options.resourceFolders = {folder.Path() / "resources", LUMIRADEL_RESOURCES_DIR};
  options.saveFile = folder.Path() / "save.json";
  App::HeadlessGame game(options);
  auto answer = nlohmann::json::parse(game.Execute("wait 5"));

  ASSERT_EQ(answer["errors"].size(), 1u) << answer["errors"].dump();
  EXPECT_NE(answer["errors"][0].get<std::string>().find("Levels/1: width"), std::string::npos);
  EXPECT_EQ(answer["state"], "levels");
  EXPECT_EQ(answer["popups"], nlohmann::json::array({"AlertPopup"}));
  for (const auto& [key, value] : store.items()) EXPECT_EQ(answer["store"][key], value) << key;
  EXPECT_TRUE(answer["board"].is_null());
}

}  // namespace
}  // namespace Palvenor::Testing
