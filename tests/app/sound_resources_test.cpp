#include <set>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/services.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"

namespace Palvenor::App {
namespace {

TEST(SoundResources, EverySoundTheManagerKnowsFromTheStartIsBuiltAndHeard) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  Engine::World& world = game.GetWorld();
  Engine::Prefs().SetInt(Core::kSoundEnabledKey, Core::kSwitchOn);
  world.Instantiate(Core::kSoundManagerTemplate);
  world.Instantiate(Core::kBackgroundMusicTemplate);
  game.Wait(0.1);
  for (const std::string& name : Core::BaseSounds()) Core::SoundManager::instance->PlaySound(name);

  auto answer = nlohmann::json::parse(game.Execute("wait 0"));
  std::vector<std::string> expected = {std::string(Core::kMusicClip)};
  for (const std::string& name : Core::BaseSounds()) expected.push_back(name);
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
  EXPECT_EQ(takes.size(), std::size_t{kTakes});
  EXPECT_EQ(bank.Take("Trellowin", kTakes), bank.Take("Trellowin", kTakes - 1))
      << "a longer cascade stays on the highest";
}

}  // namespace
}  // namespace Palvenor::App
