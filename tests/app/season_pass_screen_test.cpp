// The season pass in the real game on the headless driver: the home-screen button, the screen's
// claims on both tracks (kept across a restart with the reward popup open), the replay of stars
// won since the last look, the help popup, the tooltips of locked steps, and a season's end that
// pays what was left.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/tooltip.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/season_pass/season_pass_button.hpp"
#include "game/menus/season_pass/season_pass_popup.hpp"
#include "game/menus/season_pass/season_pass_rows.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "saved_game.hpp"

namespace Palvenor::Testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

const Engine::WallTime kMidJanuary = std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + 10h;

// The shipped configuration with a season whose first step needs no star, the next nine 3 each,
// then ten of 4 and ten of 5, so that the counts below stay put when the game's own season is
// tuned. Each game writes it into its own folder, since the tests run side by side.
std::filesystem::path SeasonOfThrees(const std::filesystem::path& within) {
  const auto folder = within / "season_of_threes";
  std::filesystem::create_directories(folder);
  json config =
      json::parse(std::ifstream(std::string(LUMIRADEL_RESOURCES_DIR) + "/game_configuration.json"));
  auto& steps = config["SeasonPassConfiguration"];
  for (std::size_t i = 0; i < steps.size(); ++i)
    steps[i]["Stars"] = i == 0 ? 0 : 3 + static_cast<int>(i / 10);
  std::ofstream(folder / "game_configuration.json") << config.dump();
  return folder;
}

// The game at the home screen on a save in the middle of a season of threes, with today's daily
// bonus taken and the tours seen.
class SeasonGame : public SavedGame {
 public:
  SeasonGame(const Engine::Testing::TempFolder& folder, json save,
             Engine::WallTime now = kMidJanuary)
      : SavedGame(folder.Path() / "season.json", Start(now), PlayedOn(std::move(save), now),
                  Options(folder, now)) {}

  std::string ClearedShown() {
    auto* popup = World().FindObjectOfType<Game::Popups::SeasonPassPopup>();
    return popup ? popup->levelNumber->GetText() : "no screen";
  }
  void OpenSeasonPass() {
    World()
        .FindObjectOfType<Game::MenuScene>()
        ->OpenPopupAsync<Core::Popup>(Game::Popups::SeasonPassPopup::kTemplate)
        .Forget();
  }

 private:
  static json Start(Engine::WallTime now) {
    return {{"AgreeWithPrivacyPolicy", 1},
            {"next_level", 28},
            {"num_coins", 100},
            {"SeasonPass_SeasonNumber", 1},
            {"SeasonPass_EndDateTicks", Engine::TicksText(Engine::FirstDayOfNextMonth(now))},
            {"SeasonPass_Tutorial_Completed", 1},
            {"RewardedAdTutorial_on_start_after", 1},
            {"RewardedAdTutorial_has_not_booster", 1}};
  }
  // Today's daily bonus is taken, whatever the save says.
  static json PlayedOn(json save, Engine::WallTime now) {
    save["date_last_played"] = Game::DailyBonusService::FormatDate(Engine::StartOfDay(now));
    return save;
  }
  static App::DriverOptions Options(const Engine::Testing::TempFolder& folder,
                                    Engine::WallTime now) {
    App::DriverOptions options;
    options.resourceFolders = {SeasonOfThrees(folder.Path()), LUMIRADEL_RESOURCES_DIR};
    options.now = now;
    return options;
  }
};

// A reward cell of a step not cleared yet, and the screen point where a tap reaches it.
struct LockedCell {
  Game::Popups::SeasonPassRewardIcon* icon = nullptr;
  glm::vec2 pixel{0, 0};
};

std::vector<LockedCell> LockedCellsOnScreen(Engine::World& world) {
  std::vector<LockedCell> cells;
  for (const auto& control : world.GetSystem<Engine::EventSystem>()->ReachableControls()) {
    auto* icon = control.control->GetComponent<Game::Popups::SeasonPassRewardIcon>();
    if (icon && !icon->IsAvailable()) cells.push_back({icon, control.pixel});
  }
  return cells;
}

// The tooltip that a cell shows now, if any.
Game::TooltipBase* ShownTooltip(const Game::Popups::SeasonPassRewardIcon& cell) {
  for (Game::TooltipBase* tooltip :
       {static_cast<Game::TooltipBase*>(cell.rewardTooltip.TryGet()),
        cell.freeLockedTooltip.TryGet(), cell.passLockedTooltip.TryGet()})
    if (tooltip && tooltip->tooltipContent->ActiveSelf()) return tooltip;
  return nullptr;
}

glm::vec2 PanelCentre(Engine::World& world, const Game::TooltipBase& tooltip) {
  const Engine::GameObject& panel = *tooltip.tooltipContent;
  const Engine::Transform& rect = panel.GetTransform();
  return world.GetSystem<Engine::RenderSystem>()
      ->CanvasToPixels(*panel.GetComponentInParent<Engine::Canvas>())
      .Apply(rect.TransformPoint(rect.LocalRect().Center()));
}

TEST(SeasonPassScreen, ATapOutsideATooltipHidesItAndStillReachesWhatItLandsOn) {
  const Engine::Testing::TempFolder folder;
  SeasonGame game(folder, {{"SeasonPass_Progress", 4}, {"SeasonPass_SeenProgress", 4}});
  game.OpenSeasonPass();
  game.Do("wait 1");
  const auto cells = LockedCellsOnScreen(game.World());
  ASSERT_FALSE(cells.empty());
  const LockedCell& first = cells.front();
  // The other cell of the same step, which the first cell's tooltip below them leaves clear.
  auto partner = std::ranges::find_if(cells, [&](const LockedCell& c) {
    return c.pixel.y == first.pixel.y && c.icon != first.icon;
  });
  ASSERT_NE(partner, cells.end());
  const LockedCell& second = *partner;
  // A cell's click comes a moment after the tap, and its button then rests half a second.
  const auto tap = [&](glm::vec2 at, const char* wait = "wait 0.1") {
    game.Driver().Tap(at.x, at.y);
    game.Do(wait);
  };
  tap(first.pixel);
  Game::TooltipBase* tooltip = ShownTooltip(*first.icon);
  ASSERT_NE(tooltip, nullptr);

  // Looked at while held, so that a panel hidden by the press and opened again by its click would
  // show.
  const glm::vec2 inside = PanelCentre(game.World(), *tooltip);
  game.Driver().Frame({.pointer = inside, .down = true, .pressed = true});
  EXPECT_EQ(ShownTooltip(*first.icon), tooltip) << "a press on the panel leaves it open";
  game.Driver().Frame({.pointer = inside, .released = true});
  EXPECT_EQ(ShownTooltip(*first.icon), tooltip);

  // Between the step's two cells, level with them and clear of the panel: nothing there takes a
  // tap.
  tap({game.World().GetSystem<Engine::RenderSystem>()->OutputSize().width / 2.f, first.pixel.y},
      "wait 0.6");
  EXPECT_EQ(ShownTooltip(*first.icon), nullptr) << "hidden at once, well before its time";
  EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"}));

  tap(first.pixel);
  ASSERT_EQ(ShownTooltip(*first.icon), tooltip);
  tap(second.pixel);
  EXPECT_EQ(ShownTooltip(*first.icon), nullptr);
  EXPECT_NE(ShownTooltip(*second.icon), nullptr) << "the tap that hid one opened the other";
  EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
}

TEST(SeasonPassScreen, ClaimsBothTracksOnceAcrossARestartAndTheSeasonsEndPaysTheRest) {
  const Engine::Testing::TempFolder folder;
  {
    // Four stars: steps 1 and 2 cleared, one star into step 3.
    SeasonGame game(folder, {{"SeasonPass_Progress", 4}, {"SeasonPass_SeenProgress", 4}});
    EXPECT_TRUE(game.HasText("16 days")) << "the button tells the time left";
    EXPECT_TRUE(game.HasText("4")) << "the badge counts two steps on two tracks";
    ASSERT_TRUE(game.Tap("SeasonPass"));
    game.Do("wait 1");
    EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"}));
    EXPECT_TRUE(game.HasText("1/3"));
    EXPECT_EQ(game.ClearedShown(), "2");
    // The first garden prize, 40 coins: granted and recorded in the same frame.
    ASSERT_TRUE(game.Tap("FreeReward"));
    game.Do("wait 0.3");
    EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup", "RewardPopup"}));
    EXPECT_EQ(game.Store()["num_coins"], 140);
    EXPECT_EQ(game.Store()["SeasonPass_ReceivedFreeReward"], "[1]");
  }  // the game ends with the reward popup open
  {
    SeasonGame game(folder, json::object());
    game.OpenSeasonPass();
    game.Do("wait 1");
    ASSERT_TRUE(game.Tap("FreeReward"));
    game.Do("wait 0.5");
    EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"})) << "claimed already";
    EXPECT_EQ(game.Store()["num_coins"], 140);
    // The first crown prize, 60 coins; the reward popup is tapped through and closes.
    ASSERT_TRUE(game.Tap("PassReward"));
    game.Do("wait 3");
    ASSERT_TRUE(game.Tap("Continue"));
    game.Do("wait 1");
    EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"}));
    EXPECT_EQ(game.Store()["num_coins"], 200);
    EXPECT_EQ(game.Store()["SeasonPass_ReceivedPassReward"], "[1]");
    EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
  }
  {
    // February: the season is over; step 2's crown Bomb bonus and garden lollipop are paid.
    SeasonGame game(folder, json::object(), kMidJanuary + 24 * 24h);
    EXPECT_EQ(game.answer["popups"], json::array({"RewardPopup"}));
    EXPECT_EQ(game.Store()["num_coins"], 200);
    EXPECT_EQ(game.Store()["num_boosters_0"], 1);
    EXPECT_EQ(Game::Common::PuzzleMatchManager::GetBonusesCount(Game::Common::BonusType::Bomb), 1);
    EXPECT_EQ(game.Store()["SeasonPass_SeasonNumber"], 2);
    EXPECT_EQ(game.Store()["SeasonPass_Progress"], 0);
    EXPECT_EQ(game.Store()["SeasonPass_ReceivedFreeReward"], "[]");
    EXPECT_EQ(game.Store()["SeasonPass_ReceivedPassReward"], "[]");
  }
}

TEST(SeasonPassScreen, ReplaysTheStarsSinceLastSeenAndShowsAnImpossibleSeenTotalAsItStands) {
  const Engine::Testing::TempFolder folder;
  struct Case {
    int seen;
    const char* firstShown;
  };
  // Four stars are one into step 3; no seen star was step 1 cleared and none since.
  for (const Case c : {Case{0, "0/3"}, Case{9, "1/3"}, Case{500, "1/3"}}) {
    SeasonGame game(folder, {{"SeasonPass_Progress", 4}, {"SeasonPass_SeenProgress", c.seen}});
    game.OpenSeasonPass();
    game.Do("wait 0.4");
    EXPECT_TRUE(game.HasText(c.firstShown)) << "seen " << c.seen;
    EXPECT_EQ(game.ClearedShown(), c.seen == 0 ? "1" : "2") << "seen " << c.seen;
    if (c.seen > 4) EXPECT_EQ(game.Store()["SeasonPass_SeenProgress"], 4) << "seen " << c.seen;
    game.Do("wait 6");
    EXPECT_TRUE(game.HasText("1/3")) << "seen " << c.seen;
    EXPECT_EQ(game.ClearedShown(), "2") << "seen " << c.seen;
    EXPECT_EQ(game.Store()["SeasonPass_SeenProgress"], 4) << "seen " << c.seen;
    EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
  }
}

TEST(SeasonPassScreen, TheHelpPopupClosesOnlyOnceItsFiveStepsAreShown) {
  const Engine::Testing::TempFolder folder;
  SeasonGame game(folder, {{"SeasonPass_Progress", 4}, {"SeasonPass_SeenProgress", 4}});
  game.OpenSeasonPass();
  game.Do("wait 1");
  ASSERT_TRUE(game.Tap("ProgressBar"));
  // Each step is heard as it pops in.
  int stepsHeard = 0;
  const auto hear = [&] {
    for (const auto& sound : game.answer["sounds"]) stepsHeard += sound == "SeasonPassStep";
  };
  game.Do("wait 2.9");
  hear();
  EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup", "SeasonPassHelpPopup"}));
  ASSERT_TRUE(game.Tap("Continue"));
  hear();
  game.Do("wait 0.6");
  hear();
  EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup", "SeasonPassHelpPopup"}));
  game.Do("wait 1");
  hear();
  EXPECT_EQ(stepsHeard, 5);
  ASSERT_TRUE(game.Tap("Continue"));
  game.Do("wait 1");
  EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"}));
  EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
}

TEST(SeasonPassScreen, TheButtonWigglesOnlyWhilePrizesWait) {
  const Engine::Testing::TempFolder folder;
  // With no star the first step is cleared all the same; its two prizes taken, none waits.
  for (const int stars : {0, 4}) {
    const char* taken = stars > 0 ? "[]" : "[1]";
    SeasonGame game(folder, {{"SeasonPass_Progress", stars},
                             {"SeasonPass_SeenProgress", stars},
                             {"SeasonPass_ReceivedFreeReward", taken},
                             {"SeasonPass_ReceivedPassReward", taken}});
    auto* button = game.World().FindObjectOfType<Game::Popups::SeasonPassButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsWiggleScheduled(), stars > 0);
    EXPECT_EQ(button->notificationCounter->ActiveSelf(), stars > 0);
    EXPECT_EQ(button->claimButton->ActiveSelf(), stars > 0);
    // One badge on the button, however many things it tells; the bar counts the step's stars.
    int badges = 0;
    for (const auto* image : button->GetGameObject().GetComponentsInChildren<Engine::Image>())
      if (image->GetGameObject().ActiveInHierarchy() &&
          (image->SpriteName() == "Ui/BadgeCount" || image->SpriteName() == "Season/ClaimMark"))
        ++badges;
    EXPECT_EQ(badges, stars > 0 ? 1 : 0);
    const auto& pass = *Game::Common::SeasonPassManager::Instance;
    EXPECT_EQ(button->progressLabel->GetText(),
              fmt::format("{}/{}", pass.CurrentLevelProgress.Value(),
                          pass.CurrentLevelProgressMax.Value()));
    float turned = 0;
    for (int step = 0; step < 60; ++step) {
      game.Do("wait 0.1");
      turned = std::max(turned, std::abs(button->GetGameObject().GetTransform().LocalRotation()));
    }
    EXPECT_EQ(turned > 1, stars > 0) << stars << " stars";
  }
}

}  // namespace
}  // namespace Palvenor::Testing
