/*
 * Runs the developer cheats and two small screen components in a game world, with probe components
 * in place of the level map and the level screen. The level cheat writes next_level to the saved
 * preferences and then has the map update, so the probe shows whether the value was stored in
 * time. The other tests set up a canvas or a label, take one step to start the component and read
 * the result.
 */
#include "game/core/developer/developer_cheats.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/screen/version_number_text.hpp"
#include "game/player/adjust_canvas_to_resolution.hpp"

namespace Palvenor::Game {
namespace {

using Testing::GameWorld;

// The level map and the level-play screen, as far as the cheats reach them.
class LevelMapProbe final : public Engine::Component, public ILevelMap {
  LUMI_COMPONENT(LevelMapProbe)
 public:
  // Reads the stored value anew at each call, so a helper that updated the map before saving would
  // leave the old number here.
  void UpdateLevelButtons() override { shownNextLevel = Engine::Prefs().GetInt("next_level"); }
  std::int64_t shownNextLevel = 0;
};

class LevelPlayProbe final : public Engine::Component, public ILevelPlayCheats {
  LUMI_COMPONENT(LevelPlayProbe)
 public:
  void CompleteAllGoals() override { ++completions; }
  int completions = 0;
};

TEST(DeveloperCheats, TheLevelPanelHidesItselfAndMovesTheNextLevelShownOnTheMap) {
  GameWorld w;
  auto& map = w.world.CreateObject("LevelList").AddComponent<LevelMapProbe>();
  auto& panel = w.world.CreateObject("ProgressCheat");
  auto& helper = panel.AddComponent<ProgressCheatHelper>();
  w.Step();
  EXPECT_FALSE(panel.ActiveSelf()) << "never visible in a normal run";

  w.Store().SetInt("next_level", 10);
  helper.ChangeCurrentLevel(-2);
  EXPECT_EQ(w.Store().GetInt("next_level"), 8);
  EXPECT_EQ(map.shownNextLevel, 8);
  // Changes add up from the stored value: 10 - 2 is 8, and 8 + 5 is 13.
  helper.ChangeCurrentLevel(5);
  EXPECT_EQ(map.shownNextLevel, 13);
}

TEST(DeveloperCheats, TheWinButtonCompletesTheGoalsOfTheLevelBeingPlayed) {
  GameWorld w;
  auto& cheat = w.world.CreateObject("WinCheat").AddComponent<WinCheatButton>();
  cheat.WinGame();  // no level is being played: nothing to do
  auto& screen = w.world.CreateObject("GameScene").AddComponent<LevelPlayProbe>();
  cheat.WinGame();
  EXPECT_EQ(screen.completions, 1);
}

TEST(ScreenComponents, TheCanvasTakesTheOverrideForItsExactScreenElseTheDefault) {
  auto configuration = Testing::PlayableConfiguration();
  configuration["defaultCanvasScalingMatch"] = 0.5;
  configuration["resolutionOverrides"] = {
      {{"name", "tall"}, {"width", 1440}, {"height", 3040}, {"canvasScalingMatch", 0.8}},
      {{"name", "tablet"}, {"width", 1536}, {"height", 2048}, {"canvasScalingMatch", 1.0}}};
  struct Case {
    Engine::ImageSize screen;
    float match;
  };
  for (const Case& c :
       {Case{{1440, 3040}, 0.8f}, Case{{3040, 1440}, 0.5f}, Case{{1080, 1920}, 0.5f}}) {
    // A fresh world per case, with the screen size set before the manager and the canvas start.
    // 3040 by 1440 is the tall entry turned on its side, which is no exact match, so it takes the
    // default 0.5.
    GameWorld w(configuration);
    w.device.screen = c.screen;
    w.StartManager();
    auto& canvas = w.world.CreateObject("Canvas").AddComponent<Engine::Canvas>();
    canvas.GetGameObject().AddComponent<UI::AdjustCanvasToResolution>();
    w.Step();
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, c.match) << c.screen.width << "x" << c.screen.height;
  }
}

TEST(ScreenComponents, TheVersionLabelShowsTheAppVersionAndTheBuild) {
  GameWorld w;
  auto& object = w.world.CreateObject("Version");
  auto& label = object.AddComponent<Engine::Text>();
  object.AddComponent<VersionNumberText>("57");
  w.Step();
  EXPECT_EQ(label.GetText(), "v " + w.device.AppVersion() + " (57)");
}

}  // namespace
}  // namespace Palvenor::Game
