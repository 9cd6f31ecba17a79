#include "app/developer_cheats.hpp"

#include <gtest/gtest.h>

#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/developer/developer_cheats.hpp"

namespace Palvenor::App {
namespace {

DriverOptions Options() {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  return options;
}

TEST(DeveloperCheats, ANormalGameHasNoCheatAndAnAskedForPanelSkipsLevels) {
  if constexpr (Game::DeveloperCheatsBuilt()) GTEST_SKIP() << "a developer build has the cheats";
  HeadlessGame game(Options());
  Engine::World& world = game.GetWorld();
  EXPECT_FALSE(world.HasTemplate(kLevelSkipPanelTemplate));
  EXPECT_FALSE(world.HasTemplate(kWinButtonTemplate));

  RegisterDeveloperCheats(world);
  auto& panel = world.Instantiate(kLevelSkipPanelTemplate);
  Engine::Prefs().SetInt("next_level", 10);
  auto* next = panel.FindChild("Steps/Level+1")->GetComponent<Engine::Button>();
  auto* back = panel.FindChild("Steps/Level-10")->GetComponent<Engine::Button>();
  next->Press();
  back->Press();
  game.Wait(0.05);  // a game button delivers its click a moment after the press
  EXPECT_EQ(Engine::Prefs().GetInt("next_level"), 1);
  EXPECT_FALSE(panel.ActiveSelf()) << "the panel hides itself at its first frame";
  EXPECT_TRUE(world.Instantiate(kWinButtonTemplate).FindChild("Win"));
}

}  // namespace
}  // namespace Palvenor::App
