// How a level's goals look on the real screen of the headless game, frame by frame, at a phone's
// and a tall phone's size: the goals popup at the start shows the HUD's own widgets, and neither
// it nor, at a win, the season pass's bar covers what a player is reading, the tutorial's text or
// the HUD's goals; the score to reach sits in the goal panel with the other goals.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "game/play/game_ui.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/play/popups/win_popup.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"
#include "screen_box.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class LevelStartLook : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  // From the home screen into the next level, up to the moment its goals popup opens.
  void Start(int level) {
    std::ofstream(file) << PastTheTours(level).dump();
    player.reset();  // one game at a time
    player = std::make_unique<JourneyPlayer>(file, std::vector<fs::path>{}, 7, std::nullopt,
                                             Engine::ImageSize{GetParam().x, GetParam().y});
    player->Do(fmt::format("wait 2.5"));
    player->Tap("Play", 1);
    player->Tap("Play", 0.1);
    for (int frame = 0; frame < 240 && !GoalsPopup(); ++frame) player->Run(1.0 / 60);
  }
  Game::LevelGoalsPopup* GoalsPopup() {
    return player->World().FindObjectOfType<Game::LevelGoalsPopup>();
  }
  Game::GameUi& Hud() { return *player->World().FindObjectOfType<Game::GameUi>(); }
  std::string Name(const std::string& what) const {
    return fmt::format("{}_{}x{}", what, GetParam().x, GetParam().y);
  }

  Engine::Testing::TempFolder folder;
  fs::path file = folder.Path() / "level_start_look.json";
  std::unique_ptr<JourneyPlayer> player;
};

// Level 11 opens with the bomb booster's tutorial, whose text shows while the goals popup is
// closing; level 4's tutorial writes at the top of the board, level 50's in the middle of the
// screen. The popup's widgets are the size of the HUD's, and in no frame does the popup lie over a
// text of the tutorial.
TEST_P(LevelStartLook, TheGoalsPopupShowsTheHudsWidgetsAndLeavesTheTutorialsTextClear) {
  for (int level : {11, 4, 50}) {
    SCOPED_TRACE(level);
    Start(level);
    ASSERT_NE(GoalsPopup(), nullptr);
    player->Run(0.6);  // open, at rest
    Engine::World& world = player->World();
    const auto shown = GoalsPopup()->goalGroup->GetComponentsInChildren<Game::GoalUiElement>();
    const auto hud = Hud().goalGroup->GetComponentsInChildren<Game::GoalUiElement>();
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.size(), hud.size());
    const glm::vec2 inPopup = OnScreen(world, shown[0]->image->GetGameObject()).Size();
    const glm::vec2 inHud = OnScreen(world, hud[0]->image->GetGameObject()).Size();
    EXPECT_NEAR(inPopup.x, inHud.x, inHud.x * 0.05) << "icons as large as the HUD's";
    player->Do(fmt::format("shot {}{}.png", ::testing::TempDir(), Name("level_goals")));

    const auto* tutorials = world.FindObjectOfType<Game::Tutorials::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    int framesWithText = 0;
    for (int frame = 0; frame < 150; ++frame) {
      player->Run(1.0 / 60);
      auto* popup = GoalsPopup();
      if (!popup) break;
      // The window, and its title's ribbon, which stands out over its top edge.
      const auto* window = popup->GetGameObject().FindChild("Window");
      const auto* ribbon = window->FindChild("Title");
      ASSERT_NE(ribbon, nullptr);
      for (const auto& label :
           {tutorials->TextTop, tutorials->MiddleBottom, tutorials->MiddleCenter}) {
        if (!label->ActiveInHierarchy()) continue;
        ++framesWithText;
        for (const auto* part : {window, ribbon})
          EXPECT_FALSE(OnScreen(world, *part).Overlaps(OnScreen(world, *label)))
              << part->Name() << ", frame " << frame << " after the popup settled";
      }
    }
    EXPECT_GT(framesWithText, 0) << "the tutorial writes while the popup closes";
    EXPECT_EQ(GoalsPopup(), nullptr);
  }
}

// Level 9 asks for a score and red gems: the score to reach stands in the goal panel beside the
// red gems, as the score of a level that asks only for a score does.
TEST_P(LevelStartLook, TheScoreToReachSitsInTheGoalPanel) {
  for (int level : {9, 7}) {
    SCOPED_TRACE(level);
    Start(level);
    player->Run(3);
    Engine::World& world = player->World();
    Game::GameUi& hud = Hud();
    const auto& score = level == 9 ? hud.scoreGoalItem : hud.scoreGoalOnlyItem;
    ASSERT_TRUE(score->ActiveInHierarchy());
    const Box panel = OnScreen(world, *world.Find("GoalsPanel"));
    EXPECT_TRUE(OnScreen(world, *score).Inside(panel));
    for (const auto* widget : hud.goalGroup->GetComponentsInChildren<Game::GoalUiElement>())
      EXPECT_FALSE(OnScreen(world, *score).Overlaps(OnScreen(world, widget->GetGameObject())));
    player->Do(
        fmt::format("shot {}{}.png", ::testing::TempDir(), Name(fmt::format("hud_{}", level))));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelStartLook,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 2400}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace Palvenor::Testing
