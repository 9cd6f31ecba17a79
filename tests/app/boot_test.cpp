/*
 * Plays three starts of the game on one save file and checks where each lands: consent and then
 * level play, level play again, and the levels screen. Each start is driven by text commands, and
 * the checks read the JSON answers. The blocks have to stay in order, because the save that one
 * leaves is the input of the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "game/core/sound/background_music.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

// One start of the game on a save file, driven as a player would.
bool OnlyGoalsShown(const nlohmann::json& answer) {
  // An answer with no popups passes as well, so this rules out other popups without requiring the
  // goals to be up.
  for (const auto& popup : answer["popups"])
    if (popup != "LevelGoalsPopup") return false;
  return true;
}

class Start {
 public:
  explicit Start(const fs::path& save)
      : game([&] {
          App::DriverOptions options;
          options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
          options.size = {540, 960};
          options.saveFile = save;
          return options;
        }()) {}

  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(game.Execute(line)); }
  // Looks the button up by name and taps the position given in the answer passed in, so that
  // answer must be the latest one. If the name is missing, the test is marked failed but runs on
  // with the old answer.
  nlohmann::json Tap(const nlohmann::json& answer, const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name)
        return Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
    ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
    return answer;
  }

  App::HeadlessGame game;
};

bool HasEvent(const nlohmann::json& answer, const std::string& name) {
  for (const auto& e : answer["events"])
    if (e["name"] == name) return true;
  return false;
}

}  // namespace

TEST(Boot, AFirstStartAsksForConsentOnceAndANewPlayerGoesStraightToLevelOne) {
  // A folder of its own: another run of the suite may be under way beside this one.
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "boot_progress.json";
  {
    // The block ends this game before the next one opens the same save.
    Start first(save);
    auto answer = first.Do("wait 1");
    ASSERT_EQ(answer["popups"], nlohmann::json::array({"ConsentPopup"}));
    // Exactly one: a second entry would mean that the music had been started twice.
    EXPECT_EQ(std::count(answer["sounds"].begin(), answer["sounds"].end(), "Music"), 1)
        << "the music starts with the first screen";
    EXPECT_EQ(answer["state"], "boot");
    bool continueShown = false;
    for (const auto& b : answer["buttons"]) continueShown |= b["name"] == "Continue";
    EXPECT_FALSE(continueShown) << "no way on before the player agrees";

    answer = first.Tap(answer, "Agree");
    answer = first.Do("wait 0.3");
    // Continue was absent from the first answer, so the buttons are read again after the wait that
    // follows Agree.
    answer = first.Tap(answer, "Continue");
    answer = first.Do("wait 2");
    // Level play opens with its goals, if at all.
    EXPECT_TRUE(OnlyGoalsShown(answer)) << answer["popups"].dump();
    EXPECT_EQ(answer["state"], "gameplay") << "level 1 starts without the menu";
    EXPECT_EQ(answer["store"]["AgreeWithPrivacyPolicy"], 1);
    EXPECT_EQ(answer["store"]["next_level"], 1);
    EXPECT_TRUE(HasEvent(answer, "earn_virtual_currency")) << "the first coins are reported";
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
    // Looked up only now, after the move from boot to gameplay, to show that the music object
    // outlived the change of scene.
    auto* music = Core::BackgroundMusic::instance.TryGet();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->audioSource->IsPlaying()) << "and plays on across the scene loads";
  }
  {
    Start second(save);
    auto answer = second.Do("wait 2");
    EXPECT_TRUE(OnlyGoalsShown(answer)) << "consent is asked once";
    EXPECT_EQ(answer["state"], "gameplay") << "level 1 is not won yet";
    // The first coins were reported in the first start; a repeat here would mean the save was not
    // recognised.
    EXPECT_FALSE(HasEvent(answer, "earn_virtual_currency"));
  }
  {
    auto progress = nlohmann::json::parse(std::ifstream(save));
    // Stands in for winning level 1, with the rest of the saved progress kept as it was.
    progress["next_level"] = 2;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // third start reads it.
    std::ofstream(save) << progress.dump();
    Start third(save);
    auto answer = third.Do("wait 2");
    EXPECT_EQ(answer["state"], "levels") << "a player who won level 1 sees the home screen";
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
  }
}

}  // namespace Palvenor::Testing
