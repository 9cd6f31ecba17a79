/*
 * Runs a small widget scene, not the game's own screens, through the headless driver and checks
 * one button from tap to result. The driver's JSON answer gives the button's position, the tap
 * goes there, and the next answer and the scene's press counter must agree that it was pressed
 * once.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "widget_fixture.hpp"

namespace Palvenor::Testing {
namespace {

App::DriverOptions FixtureOptions() {
  App::DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  options.size = {540, 960};
  // No scene starts by itself, as the test loads its own after registering it.
  options.startScene.reset();
  return options;
}

nlohmann::json Button(const nlohmann::json& answer, const std::string& name) {
  for (const auto& b : answer["buttons"])
    if (b["name"] == name) return b;
  // Becomes a JSON null, which the caller tests with `is_null`.
  return nullptr;
}

}  // namespace

TEST(WidgetFixture, ATapOnItsButtonAnswersWithASoundAndAText) {
  App::HeadlessGame game(FixtureOptions());
  // Registration and sorting layers come before the load, so the scene's objects find both in
  // place.
  RegisterWidgetFixture(game.GetWorld());
  game.GetWorld().GetSystem<Engine::RenderSystem>()->SetSortingLayers({"Default", "Effects"});
  game.GetWorld().LoadSceneNow(kFixtureScene);
  auto answer = nlohmann::json::parse(game.Execute("wait 0.5"));
  game.Shot(::testing::TempDir() + "/fixture_start.png");
  auto play = Button(answer, "Play");
  ASSERT_FALSE(play.is_null()) << answer.dump();
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();

  answer = nlohmann::json::parse(
      game.Execute(fmt::format("tap {} {}", play["x"].get<int>(), play["y"].get<int>())));
  EXPECT_EQ(answer["sounds"], nlohmann::json::array({"Button"}));
  auto* screen = game.GetWorld().FindObjectOfType<FixtureScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
  EXPECT_TRUE(game.Shot(::testing::TempDir() + "/fixture.png"));
}

}  // namespace Palvenor::Testing
