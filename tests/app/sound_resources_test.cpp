/*
 * Checks the game's sounds against the shipped resources, each test in a fresh headless game. The
 * first test plays the manager's base list and compares it with what the driver reports as heard;
 * the second asks the sound bank for the takes of one cascading sound. The last collects sound
 * names from the source text with regular expressions, then looks up each one in the manager's and
 * board's lists and in the bank.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/services.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"

namespace Palvenor::App {
namespace {

namespace fs = std::filesystem;

TEST(SoundResources, EverySoundTheManagerKnowsFromTheStartIsBuiltAndHeard) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  Engine::World& world = game.GetWorld();
  // Set before the templates are instantiated, so the switch is already on when their objects
  // first run.
  Engine::Prefs().SetInt(Core::kSoundEnabledKey, Core::kSwitchOn);
  world.Instantiate(Core::kSoundManagerTemplate);
  world.Instantiate(Core::kBackgroundMusicTemplate);
  game.Wait(0.1);
  for (const std::string& name : Core::BaseSounds()) Core::SoundManager::instance->PlaySound(name);

  auto answer = nlohmann::json::parse(game.Execute("wait 0"));
  std::vector<std::string> expected = {std::string(Core::kMusicClip)};
  for (const std::string& name : Core::BaseSounds()) expected.push_back(name);
  // Vectors compare in order and with repeats: the music clip must come first, then the base
  // sounds as listed, each once.
  EXPECT_EQ(answer["sounds"].get<std::vector<std::string>>(), expected);
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST(SoundResources, TheMatchPopIsBuiltInATakeForEachStepOfACascade) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  Engine::SoundBank& bank = Engine::SoundBank::Of(game.GetWorld());
  constexpr int kTakes = 6;
  std::set<std::string> takes;
  for (int step = 0; step < kTakes; ++step) {
    const std::string take = bank.Take("Trellowin", step);
    EXPECT_NE(bank.Find(take), nullptr) << take;
    takes.insert(take);
  }
  // A set drops repeats, so two steps sharing a take would leave fewer than six names.
  EXPECT_EQ(takes.size(), std::size_t{kTakes});
  EXPECT_EQ(bank.Take("Trellowin", kTakes), bank.Take("Trellowin", kTakes - 1))
      << "a longer cascade stays on the highest";
}

// The sound names written in the game's sources, with the file of each: every constant named
// k...Sound, and every name passed to a sound call as it stands. A mechanic's sound named after
// its kind is not written out; the board logs it if it is missing.
std::map<std::string, std::string> NamesInSources() {
  // Group 1 is the name: kPopSound = "Pop" yields Pop. Brace initialisation or a name with a
  // hyphen does not match.
  const std::regex named(R"re(\bk\w*Sound\s*=\s*"(\w+)")re");
  // The literal must directly follow the parenthesis, so PlaySound("Pop") matches and
  // PlaySound(name) does not.
  const std::regex passed(
      R"re(\b(?:PlaySound|PlayClip|PlayBoardSound|PlayMechanicSound|Play)\("(\w+)")re");
  std::map<std::string, std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(LUMIRADEL_SOURCES_DIR)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".hpp") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    // The regex iterators point into this string, so it has to be a named variable that outlives
    // the loops below.
    const std::string source = text.str();
    for (const auto* pattern : {&named, &passed})
      for (std::sregex_iterator it(source.begin(), source.end(), *pattern), end; it != end; ++it)
        names.try_emplace((*it)[1].str(), entry.path().lexically_relative(LUMIRADEL_SOURCES_DIR));
  }
  return names;
}

TEST(SoundResources, EveryNameTheGamePlaysIsInTheManagersOrTheBoardsListAndBuilt) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  Engine::World& world = game.GetWorld();
  const auto& board =
      *world.Instantiate(Game::Common::kGameBoardTemplate).GetComponent<Game::Common::GameBoard>();
  std::set<std::string> listed(board.gameSounds.begin(), board.gameSounds.end());
  for (const std::string& name : Core::BaseSounds()) listed.insert(name);
  auto& bank = Engine::SoundBank::Of(world);

  const auto names = NamesInSources();
  // With an empty map the loop below would check nothing and pass, so too few names stops the test
  // here.
  ASSERT_GT(names.size(), 30u) << "the sources were not read";
  for (const auto& [name, file] : names) {
    EXPECT_TRUE(listed.contains(name)) << file << " plays \"" << name << "\", which no list holds";
    EXPECT_NE(bank.Find(name), nullptr) << file << " plays \"" << name << "\", which is not built";
  }
}

}  // namespace
}  // namespace Palvenor::App
