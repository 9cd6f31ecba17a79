// The framework's pieces in the real game on the headless driver: a menu-like scene with the
// state switcher, the loading overlay, an alert popup and a reward tooltip. The pictures it takes
// go to the test's temporary folder, for a look by eye.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../game/support/level_states.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/alert_popup.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/tooltip.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Testing {
namespace {

using namespace Engine;
using Game::StateLoader;
using Game::StateManager;

// Before each test the fixture starts a headless game, loads one scene built in code under this
// name and sets the loading animation going to its end. The tests then mix direct calls on the
// scene, the state manager or the tooltip with text commands, and check the JSON that a command
// answers with: state, popups, buttons, sounds and errors. A test waits some game time between
// starting something and checking it, so the lengths of the waits are part of what is tested.
constexpr const char* kScene = "FrameworkScreen";

class MenuLikeScene : public Core::BaseScene {
  LUMI_COMPONENT(MenuLikeScene)
};

class PrizeIcons final : public Game::IRewardIconSource {
 public:
  // Only Coins1 gets the coin; other types fall back to the star, so the tooltip's Bomb and Cross
  // share one picture.
  std::string GetRewardSprite(Game::Common::DailyBonusType type) override {
    return type == Game::Common::DailyBonusType::Coins1 ? "Ui/Coin" : "Ui/Star";
  }
};

// The sound manager and the loader stand at the root, while the camera, the canvas and the scene
// component hang on or under "Levels", the object handed to AddLevelStates. That is why Play
// leaves the list of buttons together with the levels state.
void BuildScene(World& world) {
  // The app manager writes the sound switch at a real start; this scene stands in for it.
  Engine::Prefs().SetInt(Core::kSoundEnabledKey, 1);
  world.Instantiate(Core::kSoundManagerTemplate);
  world.Instantiate(StateLoader::kTemplate);
  auto& levels = world.CreateObject("Levels");
  auto& camera = world.CreateObject("Camera", &levels).AddComponent<Camera>();
  auto& canvasObject = world.CreateObject("Canvas", &levels);
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.worldCamera = camera;
  Game::skin::Background(canvasObject);
  Game::skin::PillButton(canvasObject, "Play", "Play", Game::skin::Tone::Green);
  auto& scene = levels.AddComponent<MenuLikeScene>();
  scene.canvas = canvas;

  Game::Testing::AddLevelStates(world, levels, camera);
}

class FrameworkScreen : public ::testing::Test {
 protected:
  FrameworkScreen() : game(Options()) {
    game.GetWorld().RegisterScene(kScene, BuildScene);
    game.GetWorld().LoadSceneNow(kScene);
    // This has to follow LoadSceneNow, since BuildScene is what creates the loader. The task is
    // dropped, not awaited, so the tests wait a second before they check anything.
    StateLoader::Instance->CompleteLoadingAnimation().Forget();
  }
  // Static, because the constructor calls it to build the game before the fixture has any state of
  // its own.
  static App::DriverOptions Options() {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = {810, 1440};
    return options;
  }
  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(game.Execute(line)); }
  // Gives the first button of that name, or a JSON null when there is none, so a caller can test
  // for absence with is_null.
  static nlohmann::json Named(const nlohmann::json& answer, const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) return b;
    return nullptr;
  }
  // A null from Named has no coordinates to read, so assert that the button was found before
  // tapping it.
  nlohmann::json Tap(const nlohmann::json& button) {
    return Do(fmt::format("tap {} {}", button["x"].get<int>(), button["y"].get<int>()));
  }
  std::string Picture(const char* name) const { return ::testing::TempDir() + name; }

  App::HeadlessGame game;
};

TEST_F(FrameworkScreen, AnAlertOpensAboveItsBackdropAndItsButtonClosesIt) {
  auto answer = Do("wait 1");
  EXPECT_EQ(answer["state"], "levels");
  EXPECT_EQ(answer["popups"], nlohmann::json::array());
  ASSERT_FALSE(Named(answer, "Play").is_null()) << answer.dump();

  auto* scene = game.GetWorld().FindObjectOfType<MenuLikeScene>();
  auto opening = scene->OpenPopupAsync<Game::Popups::AlertPopup>("Popups/AlertPopup");
  game.Wait(0.2);
  // Result is read only once the task is done; stopping here keeps the lines below from using a
  // popup that has not opened.
  ASSERT_TRUE(opening.IsDone());
  auto alert = opening.Result();
  alert->SetTitle("Good job!");
  alert->SetText("You have played every level there is. New levels are on their way!");
  answer = Do("wait 0.5");
  EXPECT_TRUE(game.Shot(Picture("framework_alert.png")));
  EXPECT_EQ(answer["popups"], nlohmann::json::array({"AlertPopup"}));
  EXPECT_TRUE(Named(answer, "Play").is_null()) << "the backdrop covers the screen";
  auto ok = Named(answer, "Continue");
  ASSERT_FALSE(ok.is_null()) << answer.dump();
  EXPECT_FALSE(Named(answer, "Close").is_null());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();

  Tap(ok);
  // The same name is looked up again because the old answer describes the screen before the tap:
  // Play is back only if the backdrop went with the popup.
  answer = Do("wait 0.6");
  EXPECT_EQ(answer["popups"], nlohmann::json::array());
  EXPECT_FALSE(Named(answer, "Play").is_null());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

// The checks follow one timeline from the call: at 0.25 s the state is still levels, at 0.75 s it
// is gameplay with no button to tap, and at 2.25 s the change has finished. A change to the
// overlay's timing can move these moments past the waits.
TEST_F(FrameworkScreen, TheOverlayCoversTheSwitchToLevelPlay) {
  Do("wait 1");
  auto change = StateManager::Instance->ChangeState(StateManager::kGameplay);
  auto answer = Do("wait 0.25");
  EXPECT_TRUE(game.Shot(Picture("framework_overlay_half.png")));
  // The whole list is compared, so a second sound in this stretch would fail the test as well.
  EXPECT_EQ(answer["sounds"], nlohmann::json::array({StateLoader::kLoadingSound}));
  EXPECT_EQ(answer["state"], "levels") << "until the curtain has closed";
  answer = Do("wait 0.5");
  EXPECT_TRUE(game.Shot(Picture("framework_overlay_covered.png")));
  EXPECT_EQ(answer["state"], "gameplay") << "the old screen is off under the curtain";
  EXPECT_TRUE(answer["buttons"].empty()) << "the covered screen takes no taps";
  answer = Do("wait 1.5");
  EXPECT_TRUE(change.IsDone());
  EXPECT_EQ(answer["state"], "gameplay");
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST_F(FrameworkScreen, ARewardTooltipShowsItsPrizes) {
  auto* canvas = game.GetWorld().FindObjectOfType<MenuLikeScene>()->canvas.Get();
  // The tooltip is created under the scene's own canvas, found through the scene component.
  auto& object =
      game.GetWorld().Instantiate(Game::TooltipReward::kTemplate, &canvas->GetGameObject());
  object.GetTransform().SetAnchoredPosition({0, 400});
  auto* tooltip = object.GetComponent<Game::TooltipReward>();
  Do("wait 1");
  PrizeIcons icons;
  tooltip->SetInfo({{Game::Common::DailyBonusType::Coins1, 250},
                    {Game::Common::DailyBonusType::Bomb, 2},
                    {Game::Common::DailyBonusType::Cross, 1}},
                   icons);
  tooltip->ShowTooltip().Forget();
  auto answer = Do("wait 0.2");
  EXPECT_TRUE(game.Shot(Picture("framework_tooltip.png")));
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

}  // namespace
}  // namespace Palvenor::Testing
