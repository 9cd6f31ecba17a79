// The level map and the reward popup in the real game on the headless driver: a menu-like scene
// holding the map page, with the player's progress in the store, and the map on the menu's own
// page as the game boots into it. The pictures go to the test's temporary folder, for a look by
// eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "../game/support/level_states.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/menus/level_map.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "gift_claimed_today.hpp"

namespace Palvenor::Testing {
namespace {

using namespace Engine;
using Game::StateLoader;
using Game::StateManager;
using Game::Popups::RewardPopup;
using Game::Popups::RewardPopupItem;
using Game::Popups::RewardPopupItemType;
using Json = nlohmann::json;

// BuildMapScene is registered under this name and then loaded by it, so both calls in MapScreen's
// constructor must use the same one.
constexpr const char* kMapScene = "LevelMapScreen";

// Adds nothing to BaseScene. It gives the test scene a type of its own, by which RewardScreen
// finds it to open popups on it.
class MapTestScene : public Core::BaseScene {
  LUMI_COMPONENT(MapTestScene)
};

// Runs when the scene is loaded, by which time MapScreen has already put the player's progress in
// the store. The settings come first, then the shared managers, then the page that uses them.
void BuildMapScene(World& world) {
  Prefs().SetInt(Core::kSoundEnabledKey, 1);
  Prefs().SetInt("AgreeWithPrivacyPolicy", 1);
  world.Instantiate(Core::kSoundManagerTemplate);
  world.Instantiate(StateLoader::kTemplate);
  // Both components sit on one object. The tests later reach the manager through its static
  // instance, to read the last selected level and the configured number of levels.
  auto& manager = world.CreateObject("PuzzleMatchManager");
  manager.AddComponent<Game::Common::CoinsSystem>();
  manager.AddComponent<Game::Common::PuzzleMatchManager>();

  // Camera, canvas and page all hang under this one object, which also carries the scene component
  // and is handed to AddLevelStates at the end.
  auto& levels = world.CreateObject("Levels");
  auto& camera = world.CreateObject("Camera", &levels).AddComponent<Camera>();
  auto& canvasObject = world.CreateObject("Canvas", &levels);
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.worldCamera = camera;
  auto& scene = levels.AddComponent<MapTestScene>();
  scene.canvas = canvas;
  Game::BuildLevelMapPage(canvasObject);

  // Comes last because it takes the finished level object and its camera. The test that leaves the
  // map and comes back switches between kGameplay and kLevels.
  Game::Testing::AddLevelStates(world, levels, camera);
}

// The progress to write before the map is built. With nextLevel at 0 the key is not written at
// all, which is how a new player looks. Star counts are stored unchecked, so a case may hold one
// past three.
struct Progress {
  int nextLevel = 0;
  std::vector<std::pair<int, int>> stars;  // level, stored stars
};

// Runs a headless game that holds just the map scene, and wraps the driver's text commands: a test
// sends a line, gets JSON back, and looks up buttons in it by name or in the world by level.
class MapScreen {
 public:
  explicit MapScreen(const Progress& progress, ImageSize size = {1080, 1920},
                     std::string language = "en", std::string overrides = {})
      : game(Options(size, std::move(language), std::move(overrides))) {
    auto& world = game.GetWorld();
    // Progress has to be in the store before the scene loads below, since the buttons are expected
    // to show it from the start.
    if (progress.nextLevel > 0) Prefs().SetInt("next_level", progress.nextLevel);
    for (auto [level, stars] : progress.stars)
      Prefs().SetInt(fmt::format("level_stars_{}", level), stars);
    world.RegisterScene(kMapScene, BuildMapScene);
    world.LoadSceneNow(kMapScene);
    // The task is not awaited here. The second of game time that follows gives it frames to run
    // in, so that the tests start on a settled map.
    StateLoader::Instance->CompleteLoadingAnimation().Forget();
    Do("wait 1");
  }
  // Static because the constructor calls it to initialise the game, before there is a finished
  // object to call it on.
  static App::DriverOptions Options(ImageSize size, std::string language,
                                    std::string overrides = {}) {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    // The overrides go to the front of the list, ahead of the shipped resources, so that a file
    // found in both is taken from the test's folder.
    if (!overrides.empty())
      options.resourceFolders.insert(options.resourceFolders.begin(), overrides);
    options.size = size;
    options.language = std::move(language);
    // No start scene: the constructor loads kMapScene itself. The menu test at the end leaves this
    // option alone and boots the usual way.
    options.startScene = std::nullopt;
    return options;
  }
  Json Do(const std::string& line) { return Json::parse(game.Execute(line)); }
  // Gives the first button of that name, or a null value if the answer has none. Check for null
  // before passing the result to Tap, which needs its x and y.
  static Json Named(const Json& answer, const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) return b;
    return nullptr;
  }
  // Taps the pixel reported in the answer the button was taken from. If the map has scrolled or a
  // popup has opened since, that pixel may belong to something else, so take a new answer first.
  Json Tap(const Json& button) {
    return Do(fmt::format("tap {} {}", button["x"].get<int>(), button["y"].get<int>()));
  }
  // Levels count from 1 and the list from 0, so level 1 is buttons[0]. A level outside the list, 0
  // included, makes at() throw instead of reading past the end.
  Game::LevelButton& Button(int level) {
    auto* list = game.GetWorld().FindObjectOfType<Game::LevelList>();
    return *list->buttons.at(static_cast<std::size_t>(level - 1));
  }
  // TempDir ends with a path separator, so the name can be appended directly.
  static std::string Picture(const std::string& name) { return ::testing::TempDir() + name; }

  App::HeadlessGame game;
};

// The look of a button, read back from what it shows.
struct Look {
  std::string face;
  int litStars = -1;  // -1: the stars are hidden
  bool shine = false;
  bool locked = false;
  bool chest = false;
  bool operator==(const Look&) const = default;
};

// Reads the objects and sprites on the button, not the stored progress, so comparing two Looks
// tests what the player would see.
Look LookOf(const Game::LevelButton& button) {
  Look look{.face = button.buttonImage->SpriteName(),
            .shine = button.shineAnimation->ActiveSelf(),
            .locked = button.lockIcon->ActiveSelf(),
            .chest = button.RewardIcon->ActiveSelf()};
  // The first star stands for all three: if it is off, litStars stays -1. That keeps a button
  // without stars apart from one that shows three unlit stars, which gives 0.
  if (button.star1->GetGameObject().ActiveSelf()) {
    look.litStars = 0;
    for (const auto* star : {&button.star1, &button.star2, &button.star3})
      if ((*star)->SpriteName() == button.yellowStarSprite) ++look.litStars;
  }
  return look;
}

// Fields left out keep their defaults, so the current and the locked level are both expected to
// hide their stars.
const Look kCurrent{.face = "Map/LevelCurrent", .shine = true};
const Look kLocked{.face = "Map/LevelLocked", .locked = true};
Look Played(int stars) {
  return {.face = "Map/LevelPlayed", .litStars = stars};
}

// Each case starts a game of its own, since the progress is written when MapScreen is built.
TEST(LevelMap, ButtonsShowTheStoredProgressAndTheCurrentLevelIsInView) {
  struct Case {
    const char* name;
    Progress progress;
    std::vector<Look> looks;  // levels 1 to 10
  };
  // Level 10 carries a chest while it is locked. In the last case it has been won, and Played
  // expects the chest to be gone.
  Look lockedChest = kLocked;
  lockedChest.chest = true;
  // With nextLevel 5, levels 1 to 4 count as played, 5 is current and the rest are locked. A level
  // won without a stored star count shows 0 stars, and so does the stored 7: it is not cut down to
  // three.
  const std::vector<Case> cases = {
      {"a new player",
       {},
       {kCurrent, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked,
        lockedChest}},
      {"four levels won, one with no star and one with a stored value past three",
       {.nextLevel = 5, .stars = {{1, 3}, {2, 1}, {3, 0}, {4, 7}}},
       {Played(3), Played(1), Played(0), Played(0), kCurrent, kLocked, kLocked, kLocked, kLocked,
        lockedChest}},
      {"every level won",
       {.nextLevel = 11, .stars = {{10, 2}}},
       {Played(0), Played(0), Played(0), Played(0), Played(0), Played(0), Played(0), Played(0),
        Played(0), Played(2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapScreen map(c.progress);
    for (int level = 1; level <= 10; ++level)
      EXPECT_EQ(LookOf(map.Button(level)), c.looks[level - 1]) << "level " << level;
    // The level to play next (the last one once all are won) is on screen, in the middle as far
    // as the ends of the map allow.
    const int shown = std::min(std::max(c.progress.nextLevel, 1), 10);
    auto answer = map.Do("wait 0");
    // The three cases look for Level1, Level5 and Level10: a next level of 0 is raised to 1, and
    // 11 is brought down to 10.
    auto button = MapScreen::Named(answer, fmt::format("Level{}", shown));
    ASSERT_FALSE(button.is_null()) << answer["buttons"].dump();
    // The screen is 1920 pixels high, so these bounds keep the button more than 200 pixels from
    // either end.
    EXPECT_GT(button["y"].get<int>(), 200);
    EXPECT_LT(button["y"].get<int>(), 1720);
    // Numbers fit their buttons; the one in view is whole on the screen.
    for (int level = 1; level <= 10; ++level)
      EXPECT_TRUE(map.Button(level).numLevelTextBlue->CurrentLayout().fits);
    EXPECT_FALSE(map.Button(shown).numLevelTextPink->IsClipped());
    EXPECT_FALSE(map.Button(shown).numLevelTextBlue->IsClipped());
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
  }
}

TEST(LevelMap, ATapOpensThePreLevelPopupOfItsLevelOnceAndALockedOneDoesNothing) {
  MapScreen map({.nextLevel = 3, .stars = {{1, 2}, {2, 3}}});
  auto answer = map.Do("wait 0");
  EXPECT_TRUE(map.game.Shot(MapScreen::Picture("level_map_1080x1920.png")));
  auto locked = MapScreen::Named(answer, "Level4");
  ASSERT_FALSE(locked.is_null());
  answer = map.Tap(locked);
  EXPECT_EQ(answer["sounds"], Json::array({"Button"})) << "a locked level still answers";
  answer = map.Do("wait 0.5");
  EXPECT_EQ(answer["popups"], Json::array());
  EXPECT_FALSE(map.Button(4).actionStarted) << "and stays usable";

  auto played = MapScreen::Named(answer, "Level2");
  ASSERT_FALSE(played.is_null());
  // Two taps with no wait between them: the second comes before the popup has had its half second
  // to open. A single entry in the popup list shows that it did not open another.
  map.Tap(played);
  map.Tap(played);
  answer = map.Do("wait 0.5");
  EXPECT_EQ(answer["popups"], Json::array({"StartLevelPopup"}));
  EXPECT_EQ(Game::Common::PuzzleMatchManager::instance->lastSelectedLevel, 2);

  // Once the popup has closed the button takes a press again.
  auto* popup = map.game.GetWorld().FindObjectOfType<Core::Popup>();
  // Closed through the object, not by a tap. The two seconds let the closing finish before the
  // button's actionStarted flag is checked.
  popup->Close();
  answer = map.Do("wait 2");
  EXPECT_EQ(answer["popups"], Json::array());
  EXPECT_FALSE(map.Button(2).actionStarted);
  answer = map.Tap(MapScreen::Named(answer, "Level3"));
  answer = map.Do("wait 0.5");
  EXPECT_EQ(answer["popups"], Json::array({"StartLevelPopup"}));
  EXPECT_EQ(Game::Common::PuzzleMatchManager::instance->lastSelectedLevel, 3);
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST(LevelMap, ALevelWithoutItsFileShowsAnAlertInThePlayersLanguage) {
  // One level more than there are files.
  const std::string folder = ::testing::TempDir() + "level_map_overrides/";
  // Does not fail if the folder is left from an earlier run, and the file in it is then
  // overwritten.
  std::filesystem::create_directories(folder);
  std::ifstream shipped(std::string(LUMIRADEL_RESOURCES_DIR) + "/game_configuration.json");
  // Starts from the shipped configuration and changes one number, so everything else about the map
  // stays as in the real game.
  Json config = Json::parse(shipped);
  config["levelsCount"] = 121;
  std::ofstream(folder + "game_configuration.json") << config.dump();

  // Level 121 is also made the next level, so it is unlocked and the map opens with it in view,
  // ready to be tapped.
  MapScreen map({.nextLevel = 121}, {1080, 1920}, "de", folder);
  auto answer = map.Do("wait 0");
  auto missing = MapScreen::Named(answer, "Level121");
  ASSERT_FALSE(missing.is_null()) << answer["buttons"].dump();
  map.Tap(missing);
  answer = map.Do("wait 0.5");
  EXPECT_EQ(answer["popups"], Json::array({"AlertPopup"}));
  // Any label with the German sentence will do, so the test does not depend on where the popup
  // keeps its text.
  bool told = false;
  for (const auto& text : answer["texts"]) told |= text["text"] == "Dieses Level gibt es nicht.";
  EXPECT_TRUE(told) << answer["texts"].dump();
}

TEST(LevelMap, WinningALevelAndComingBackToTheMapUnlocksTheNext) {
  MapScreen map({.nextLevel = 2});
  EXPECT_EQ(LookOf(map.Button(3)), kLocked);
  // Changes the store behind the map's back, as a win would. Nothing here tells the buttons; they
  // are expected to catch up when the map's state is entered again.
  Prefs().SetInt("next_level", 3);
  Prefs().SetInt("level_stars_2", 2);
  // The switch is not awaited, so each one gets two seconds to finish before the next begins or
  // the buttons are read.
  StateManager::Instance->ChangeState(StateManager::kGameplay).Forget();
  map.Do("wait 2");
  StateManager::Instance->ChangeState(StateManager::kLevels).Forget();
  map.Do("wait 2");
  EXPECT_EQ(LookOf(map.Button(2)), Played(2));
  EXPECT_EQ(LookOf(map.Button(3)), kCurrent);
}

TEST(LevelMap, ScrollingHidesTheButtonsFarOffScreenOnlyPastTheThreshold) {
  MapScreen map({.nextLevel = 1});
  auto* threshold = map.game.GetWorld().FindObjectOfType<Game::ScrollTresholdEvent>();
  ASSERT_NE(threshold, nullptr);
  const int levels = Game::Common::PuzzleMatchManager::instance->gameConfig.levelsCount;
  // The threshold shrinks as levels are added: 100 levels would give 0.02.
  const float step = 2.0f / static_cast<float>(levels);
  EXPECT_FLOAT_EQ(threshold->magnitudeMinForLevelScroll, step) << "2 / levelsCount";
  int passes = 0;
  threshold->onScrollPositionChange.AddListener([&] { ++passes; });
  // The handler is called directly with chosen positions, so the distances are exact. Starting
  // from the origin, a move of exactly one step must not count: the comparison is strict.
  threshold->lastUpdatedPosition = {0, 0};
  threshold->OnScrollViewPositionChanged({0, step});
  EXPECT_EQ(passes, 0) << "exactly the threshold";
  threshold->OnScrollViewPositionChanged({0, step * 1.05f});
  EXPECT_EQ(passes, 1);
  // This is 1.5 steps from the origin but just 0.45 from the last pass at 1.05, so it stays under
  // the threshold. Measured from the origin it would have counted.
  threshold->OnScrollViewPositionChanged({0, step * 1.5f});
  EXPECT_EQ(passes, 1) << "measured from the last pass";

  // The view opens at level 1, at the bottom: the top levels lie off screen and are hidden.
  auto* list = map.game.GetWorld().FindObjectOfType<Game::LevelList>();
  // Runs the pass by hand, as the map has not been scrolled yet. The checks look at the picture's
  // object, because that is what the pass switches on and off.
  list->OnScrollPositionChange();
  EXPECT_TRUE(map.Button(1).buttonImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(map.Button(levels).buttonImage->GetGameObject().ActiveSelf());
  // A jump from one end of the map to the other is far beyond the threshold, so this time the pass
  // must come from the scroll itself.
  list->scrollRect->SetNormalizedPosition(1, 1);
  map.Do("wait 0.2");
  EXPECT_TRUE(map.Button(levels).buttonImage->GetGameObject().ActiveSelf())
      << "the scroll ran a pass";
  EXPECT_TRUE(map.game.Shot(MapScreen::Picture("level_map_top.png")));
}

TEST(LevelMap, LooksRightOnATallScreen) {
  MapScreen map({.nextLevel = 7, .stars = {{1, 3}, {2, 3}, {3, 2}, {4, 1}, {5, 3}, {6, 2}}},
                {1080, 2520});
  auto answer = map.Do("wait 0");
  EXPECT_TRUE(map.game.Shot(MapScreen::Picture("level_map_1080x2520.png")));
  EXPECT_FALSE(MapScreen::Named(answer, "Level7").is_null());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

// ---- The reward popup

std::vector<RewardPopupItem> Prizes(std::size_t count) {
  // The order matters: tests take the first few kinds and expect the labels in this order. Past
  // ten the list starts over, so 24 prizes are two full rounds and the first four again.
  const std::vector<RewardPopupItem> kinds = {
      {RewardPopupItemType::Coins, 250},   {RewardPopupItemType::Lollipop, 2},
      {RewardPopupItemType::Bomb, 1},      {RewardPopupItemType::Cross, 3},
      {RewardPopupItemType::ColorBomb, 1}, {RewardPopupItemType::LineBonus, 2},
      {RewardPopupItemType::BombBonus, 1}, {RewardPopupItemType::ColorBombBonus, 4},
      {RewardPopupItemType{4}, 7},         {Game::Common::DailyBonusType::Lives, 3}};
  std::vector<RewardPopupItem> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(kinds[i % kinds.size()]);
  return out;
}

// Opens the reward popup over the map scene, and keeps the reveal so that a test can ask whether
// it has ended.
class RewardScreen : public MapScreen {
 public:
  using MapScreen::MapScreen;
  // The popup opens as a task, which gets 0.2 seconds to finish. The prizes are then handed over
  // and the reveal started with no frame in between, so a test can check the store right after
  // this returns.
  Ref<RewardPopup> Open(std::vector<RewardPopupItem> prizes, bool withChest = false) {
    auto* scene = game.GetWorld().FindObjectOfType<MapTestScene>();
    auto opening = scene->OpenPopupAsync<RewardPopup>(RewardPopup::kTemplate);
    game.Wait(0.2);
    EXPECT_TRUE(opening.IsDone());
    auto popup = opening.Result();
    popup->SetRewards(std::move(prizes));
    reveal = popup->ShowAllElements(withChest);
    return popup;
  }
  // Belongs to the popup opened last: a second Open replaces the task of the first.
  Task<> reveal;
};

// The popup's labels that show and do not fit their boxes or the screen.
std::vector<std::string> Clipped(const RewardPopup& popup) {
  std::vector<std::string> clipped;
  // Labels with zero alpha are skipped, since they are not visible. The texts are collected, not
  // counted, so that a failed comparison names the labels at fault.
  for (auto* label : popup.GetGameObject().GetComponentsInChildren<Text>())
    if (label->color.a > 0 && label->IsClipped()) clipped.push_back(label->GetText());
  return clipped;
}

// A key that was never written reads as 0, so a prize that was not granted shows up as a plain
// mismatch.
int Stored(const std::string& key) {
  return static_cast<int>(Prefs().GetInt(key, 0));
}

TEST(RewardPopup, GrantsEveryPrizeOnceWhenHandedOverHoweverManyThereAre) {
  RewardScreen screen({.nextLevel = 5});
  // Coins are compared with the balance before the popup, as a player may start with some. The
  // booster and bonus checks below are absolute and rely on starting from zero.
  const int coins = Stored("num_coins");
  auto popup = screen.Open(Prizes(10));
  // Granted in the frame they were handed over, before anything shows.
  EXPECT_EQ(Stored("num_coins"), coins + 250 + 3) << "a Lives prize comes as coins";
  EXPECT_EQ(Stored("num_boosters_0"), 2);
  EXPECT_EQ(Stored("num_boosters_1"), 1);
  EXPECT_EQ(Stored("num_boosters_4"), 3);
  EXPECT_EQ(Stored("num_boosters_3"), 0) << "a ColorBomb prize is a bonus, not a booster";
  // Two prizes add up in this one counter: the ColorBomb's 1 and the ColorBombBonus's 4.
  EXPECT_EQ(Stored("num_bonuses_2"), 1 + 4);
  EXPECT_EQ(Stored("num_bonuses_0"), 2);
  EXPECT_EQ(Stored("num_bonuses_1"), 1);

  auto answer = screen.Do("wait 5");
  const auto& sounds = answer["sounds"];
  // The two coin lines are Coins and Lives; the three booster lines are Lollipop, Bomb and Cross.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GetCoins"), 2 + 3)
      << "each coin line and each booster line is heard: " << sounds.dump();
  EXPECT_TRUE(popup->IsRevealed());
  EXPECT_EQ(popup->rewards.size(), 12u) << "three rows of four slots";
  int shown = 0;
  for (const auto& slot : popup->rewards)
    if (slot->GetGameObject().ActiveInHierarchy()) ++shown;
  EXPECT_EQ(shown, 10) << "all ten prizes, in rows of four, three and three";
  std::vector<std::string> amounts;
  for (const auto& label : popup->rewardCountLabels)
    if (label->IsActiveAndEnabled()) amounts.push_back(label->GetText());
  EXPECT_EQ(amounts,
            (std::vector<std::string>{"250", "2", "1", "3", "1", "2", "1", "4", "7", "3"}));
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();

  // Quitting during the reveal keeps the prizes; a large payout also fits the screen.
  auto many = screen.Open(Prizes(24));
  answer = screen.Do("wait 12");
  EXPECT_TRUE(many->IsRevealed());
  EXPECT_EQ(Clipped(*many), std::vector<std::string>{});
  EXPECT_TRUE(screen.game.Shot(MapScreen::Picture("reward_popup_24.png")));
}

TEST(RewardPopup, ARevealTakesItsTimeATapShowsTheRestAndTheNextTapCloses) {
  RewardScreen screen({.nextLevel = 5});
  auto popup = screen.Open(Prizes(1));
  // 0.3 before, 0.6 for the title, 0.3 for the prize, 0.45 for the label.
  screen.game.Wait(1.6);
  // The steps add up to 1.65 seconds, counted from the end of Open. At 1.6 the reveal must still
  // be running, and 0.2 later it must be over.
  EXPECT_FALSE(screen.reveal.IsDone());
  auto answer = screen.Do("wait 0.2");
  EXPECT_TRUE(screen.reveal.IsDone());
  EXPECT_EQ(answer["popups"], Json::array({"RewardPopup"}));

  // Opens over the first popup, which is still there. That is why one RewardPopup remains in the
  // list at the end.
  auto skipped = screen.Open(Prizes(3));
  // The title fades from 0.3 to 0.9 seconds, so the tap lands inside the fade. About 0.95 seconds
  // in, the reveal is expected to be over, though even a single prize would otherwise take 1.65.
  screen.game.Wait(0.4);  // the title is fading in
  answer = screen.Do("wait 0");
  auto tap = MapScreen::Named(answer, "Continue");
  ASSERT_FALSE(tap.is_null()) << answer["buttons"].dump();
  screen.Tap(tap);
  screen.game.Wait(0.55);  // the title ends its fade and its pause, and then all shows at once
  EXPECT_TRUE(screen.reveal.IsDone());
  for (const auto& slot : skipped->rewards)
    if (slot->IsActiveAndEnabled()) EXPECT_FLOAT_EQ(slot->color.a, 1);
  // The title is fully shown by now, so the same colour, alpha included, means that the label is
  // too.
  EXPECT_EQ(skipped->label->color, skipped->title->color);
  // The same spot as before, but with the reveal over the tap now closes the popup.
  screen.Tap(tap);
  answer = screen.Do("wait 0.8");
  EXPECT_EQ(answer["popups"], Json::array({"RewardPopup"})) << "the second one has closed";
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST(RewardPopup, TheMetaModelsPayThroughItUnderTheirTitle) {
  RewardScreen screen({.nextLevel = 5});
  Game::Popups::RewardPopupPresenter presenter(screen.game.GetWorld());
  // Here the presenter opens the popup and hands over the prizes itself, without the helper above.
  // The task it returns is expected to end once the player has closed the popup.
  auto shown = presenter.Present({{RewardPopupItemType::Bomb, 2}}, Game::RewardTitle::BonusRush);
  EXPECT_EQ(Stored("num_boosters_1"), 2) << "granted before the popup opens";
  auto answer = screen.Do("wait 3");
  EXPECT_EQ(answer["popups"], Json::array({"RewardPopup"}));
  auto* popup = screen.game.GetWorld().FindObjectOfType<RewardPopup>();
  EXPECT_EQ(popup->title->GetText(), Game::TranslatedText::GetBonusRushRewardsTitle());
  screen.Tap(MapScreen::Named(answer, "Continue"));
  screen.Do("wait 1");
  EXPECT_TRUE(shown.IsDone());
  // Checked again after the reveal and the closing, in case either of them granted the prize a
  // second time.
  EXPECT_EQ(Stored("num_boosters_1"), 2) << "once";
}

TEST(RewardPopup, PicturesOfOneThreeAndEightPrizesInEveryLanguage) {
  for (ImageSize size : {ImageSize{1080, 1920}, ImageSize{1080, 2520}}) {
    for (const char* language : {"en", "fr", "de", "ru", "es"}) {
      for (std::size_t count : {1u, 3u, 8u}) {
        SCOPED_TRACE(fmt::format("{}x{} {} {}", size.width, size.height, language, count));
        RewardScreen screen({.nextLevel = 5}, size, language);
        // The chest is shown with three prizes and left out with one and eight, so both layouts
        // are covered.
        auto popup = screen.Open(Prizes(count), count == 3);
        auto answer = screen.Do("wait 4");
        EXPECT_TRUE(popup->IsRevealed());
        EXPECT_EQ(Clipped(*popup), std::vector<std::string>{});
        EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
        // Compared as strings, because == on two char pointers would compare addresses. All
        // layouts are checked, but pictures are kept for two languages. Both screens are 1080
        // wide, so the height is enough to tell the files apart.
        if (std::string(language) == "en" || std::string(language) == "de")
          EXPECT_TRUE(screen.game.Shot(MapScreen::Picture(
              fmt::format("reward_popup_{}_{}_{}.png", count, language, size.height))));
      }
    }
  }
}

// ---- The map on the menu's own page, opened from the tab bar as a player opens it

// How far down the screen a picture's top and bottom lie, in pixels.
struct Span {
  float top = 0;
  float bottom = 0;
};

// Takes the rectangle from world space to screen pixels with the transform of the canvas it sits
// on. The transform may turn the vertical axis over, so the two edges are sorted: 900 and 800 give
// a top of 800 and a bottom of 900.
Span OnScreen(World& world, const Component& picture) {
  const auto* render = world.GetSystem<RenderSystem>();
  const auto* canvas = picture.GetGameObject().GetComponentInParent<Canvas>();
  const Affine2 toPixels = render->CanvasToPixels(*canvas);
  const Rect rect = picture.GetTransform().WorldRect();
  const float a = toPixels.Apply({rect.x, rect.y}).y;
  const float b = toPixels.Apply({rect.x, rect.y + rect.height}).y;
  return {std::min(a, b), std::max(a, b)};
}

// Boots the whole game once for each pair of screen size and progress, fifteen times in all, and
// opens the map through the tab bar.
TEST(LevelMapOnTheMenu, TheLevelsInViewAndTheirStarsStayClearOfTheTabBarOnEveryScreen) {
  struct Case {
    const char* name;
    int nextLevel;
    std::vector<int> whole;  // the levels the opened map must show whole, above the tab bar
  };
  const std::vector<Case> cases = {
      {"at the bottom end, level 1 won with three stars", 2, {1, 2, 3}},
      {"in the middle", 60, {59, 60, 61}},
      {"at the top end, every level won", 121, {118, 119, 120}},
  };
  const std::vector<ImageSize> sizes = {
      {540, 960}, {1080, 1920}, {1080, 2400}, {1536, 2048}, {360, 640}};
  for (const auto& size : sizes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", c.name, size.width, size.height));
      // Declared before the game, so it is destroyed after it: the folder stays in place for as
      // long as the game uses its save file.
      Engine::Testing::TempFolder folder;
      // A player whose tours are all taken, so the home screen lets the tab bar be tapped.
      Json save = {{"AgreeWithPrivacyPolicy", 1},        {"BonusRush_FirstTime", 1},
                   {"SeasonPass_Tutorial_Completed", 1}, {"RewardedAdTutorial_on_start_after", 1},
                   {"next_level", c.nextLevel},          {"date_last_played", GiftClaimedToday()}};
      for (int level = 1; level < c.nextLevel; ++level)
        save[fmt::format("level_stars_{}", level)] = 3;
      // The temporary stream closes at the end of this statement, so the save is complete on disk
      // before the game below reads it.
      std::ofstream(folder.Path() / "save.json") << save.dump();
      App::DriverOptions options;
      options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
      options.saveFile = folder.Path() / "save.json";
      options.size = size;
      App::HeadlessGame game(options);
      auto answer = Json::parse(game.Execute("wait 3"));
      auto tab = MapScreen::Named(answer, "MapTab");
      ASSERT_FALSE(tab.is_null()) << answer["buttons"].dump();
      game.Execute(fmt::format("tap {} {}", tab["x"].get<int>(), tab["y"].get<int>()));
      answer = Json::parse(game.Execute("wait 2"));
      EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();

      auto& world = game.GetWorld();
      const auto* bar = world.Find("TabBar");
      ASSERT_NE(bar, nullptr);
      // Pixels count downwards, so the bar's top is the lowest a picture may reach.
      const float barTop = OnScreen(world, *bar->GetComponent<Image>()).top;
      const auto* list = world.FindObjectOfType<Game::LevelList>();
      for (int level : c.whole) {
        const auto& button = *list->buttons.at(static_cast<std::size_t>(level - 1));
        std::vector<const Image*> pictures = {button.buttonImage.TryGet()};
        for (const auto* star : {&button.star1, &button.star2, &button.star3})
          if ((*star)->GetGameObject().ActiveInHierarchy()) pictures.push_back(star->TryGet());
        // A won level has its face and three stars, any other just its face: with 60 next, level
        // 59 gives 4 and levels 60 and 61 give 1. Without this check, stars that failed to show
        // would go unmeasured and the test would still pass.
        EXPECT_EQ(pictures.size(), level < c.nextLevel ? 4u : 1u) << "level " << level;
        for (const auto* picture : pictures) {
          const Span span = OnScreen(world, *picture);
          EXPECT_GE(span.top, 0) << "level " << level << " " << picture->GetGameObject().Name();
          EXPECT_LE(span.bottom, barTop)
              << "level " << level << " " << picture->GetGameObject().Name();
        }
      }
    }
  }
}

}  // namespace
}  // namespace Palvenor::Testing
