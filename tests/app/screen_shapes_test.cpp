// The menu's canvas on screens of every shape: it always holds the whole 1080 x 1920 area the
// screens are drawn for, matching the width on tall screens and, on the 3:4 tablet the
// configuration names, the height, so that no popup runs off a wide screen.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_scene.hpp"
#include "gift_claimed_today.hpp"

namespace Palvenor::Testing {
namespace {

TEST(ScreenShapes, TheMenuCanvasHoldsTheWholeDrawnAreaOnEveryScreen) {
  const Engine::Testing::TempFolder folder;
  struct Case {
    Engine::ImageSize screen;
    glm::vec2 canvas;
  };
  for (const Case& c : {Case{{1080, 1920}, {1080, 1920}}, Case{{540, 960}, {1080, 1920}},
                        Case{{1080, 2400}, {1080, 2400}}, Case{{1536, 2048}, {1440, 1920}}}) {
    const auto save = folder.Path() / "shapes.json";
    const nlohmann::json progress = {{"AgreeWithPrivacyPolicy", 1},
                                     {"next_level", 3},
                                     {"num_coins", 100},
                                     {"date_last_played", GiftClaimedToday()}};
    std::ofstream(save) << progress.dump();
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.saveFile = save;
    options.size = c.screen;
    App::HeadlessGame game(options);
    const auto answer = game.Execute("wait 3");
    auto* menu = game.GetWorld().FindObjectOfType<Game::MenuScene>();
    ASSERT_NE(menu, nullptr) << answer;
    const glm::vec2 size = menu->canvas.Get()->GetTransform().SizeDelta();
    EXPECT_NEAR(size.x, c.canvas.x, 1) << c.screen.width << "x" << c.screen.height;
    EXPECT_NEAR(size.y, c.canvas.y, 1) << c.screen.width << "x" << c.screen.height;
  }
}

}  // namespace
}  // namespace Palvenor::Testing
