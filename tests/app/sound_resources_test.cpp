#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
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

}  // namespace
}  // namespace Palvenor::App
