// The home screen and the menu's popups in the real game on the headless driver: the play
// button, the pager's tabs, the settings, the rate-us popup and the coin counter; and pictures
// of every screen in five languages and three screen shapes, checked for clipped text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/core/popup.hpp"
#include "game/menus/buy_coins_bar.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/rate_us_popup.hpp"
#include "game/player/coins_system.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "gift_claimed_today.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test writes a save file, starts a whole game on it and works the menu by button name, as a
// player would. The helper keeps the JSON of the last command, and both the search for a button
// and the search for a text read that copy, so a change made straight on the game's objects shows
// only after another command. This bare popup stands in for the pre-level popup, so pressing Play
// can be tested without that popup's own content.
class HomeStubPopup : public Core::Popup {
  LUMI_COMPONENT(HomeStubPopup)
};

// The game on a save that has won level 2, at the home screen.
class Menu {
 public:
  // The given save is laid over the defaults key by key: {"next_level", 125} replaces the 3 and
  // leaves the other keys alone. An omitted save is a JSON null, not an object, and changes
  // nothing.
  explicit Menu(const Engine::Testing::TempFolder& folder, json save = {},
                std::string language = "en", Engine::ImageSize size = {1080, 1920})
      : game([&] {
          json progress = {{"AgreeWithPrivacyPolicy", 1},
                           {"next_level", 3},
                           {"num_coins", 12345},
                           {"date_last_played", GiftClaimedToday()}};
          if (save.is_object()) progress.update(save);
          // The stream is a temporary, closed at the end of this statement, so the file is
          // complete before the game is built from the options. That order is the reason for doing
          // the work in the initializer.
          std::ofstream(folder.Path() / "home_progress.json") << progress.dump();
          App::DriverOptions options;
          options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
          options.saveFile = folder.Path() / "home_progress.json";
          options.language = std::move(language);
          options.size = size;
          return options;
        }()) {
    // The answers list the popup by the template's name, so tests look for "StartLevelPopup" and
    // not for the stub's class.
    game.GetWorld().RegisterTemplate("Popups/StartLevelPopup", [](Engine::GameObject& root) {
      root.GetTransform().MakeRect();
      root.AddComponent<HomeStubPopup>();
    });
    // Lets the start-up settle and fills the first answer, without which Tap would have no buttons
    // to search.
    answer = Do("wait 3");
  }

  json Do(const std::string& line) { return answer = json::parse(game.Execute(line)); }
  // Returns one answer made of two: the sounds, urls and errors of the tap and of the 0.6 s after
  // it are joined, while popups, store, buttons and texts are those at the end of the wait. The
  // member answer keeps only what the wait reported.
  json Tap(const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        // Here b refers into answer, which Do replaces. The coordinates are copied into the
        // command first, and the loop must be left by the return below without touching b again.
        Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        json tapped = answer;
        Do("wait 0.6");
        for (const char* key : {"sounds", "urls", "errors"})
          for (const auto& item : answer[key]) tapped[key].push_back(item);
        tapped["popups"] = answer["popups"];
        tapped["store"] = answer["store"];
        tapped["buttons"] = answer["buttons"];
        tapped["texts"] = answer["texts"];
        return tapped;
      }
    // The test is marked as failed but goes on, with the last answer returned unchanged.
    ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
    return answer;
  }
  // Opens a popup by its template without pressing a button, for those a test wants at once. The
  // task is dropped, and the wait gives the popup time to appear.
  void Open(const char* popup) {
    game.GetWorld()
        .FindObjectOfType<Game::MenuScene>()
        ->OpenPopupAsync<Core::Popup>(popup)
        .Forget();
    Do("wait 1");
  }
  // The whole text must match, so "1" is not found inside "Level 1".
  bool HasText(const std::string& text) const {
    for (const auto& t : answer["texts"])
      if (t["text"] == text) return true;
    return false;
  }

  App::HeadlessGame game;
  json answer;
};

bool Contains(const json& list, const std::string& item) {
  for (const auto& entry : list)
    if (entry == item) return true;
  return false;
}

TEST(HomeScreenApp, PlayOpensThePreLevelPopupOfTheNextLevelUpToTheLastLevel) {
  const Engine::Testing::TempFolder folder;
  {
    // The inner block ends this game before the second one starts on the same save file, which the
    // second constructor writes anew.
    Menu menu(folder);
    EXPECT_TRUE(menu.HasText("Level 3"));
    auto tapped = menu.Tap("Play");
    EXPECT_EQ(tapped["popups"], json::array({"StartLevelPopup"}));
    EXPECT_EQ(Game::Common::PuzzleMatchManager::instance->lastSelectedLevel, 3);
    EXPECT_TRUE(Contains(tapped["sounds"], "Button"));
  }
  {
    // Past the last level, the last one is offered again.
    // The bonus rush's introduction, due from its start level on, and the season pass's tour
    // were seen already.
    Menu menu(
        folder,
        {{"next_level", 125}, {"BonusRush_FirstTime", 1}, {"SeasonPass_Tutorial_Completed", 1}});
    // The last level comes from the game's configuration, so the test needs no change when levels
    // are added, as long as the 125 in the save stays beyond them.
    const int last = Game::Common::PuzzleMatchManager::instance->gameConfig.levelsCount;
    EXPECT_TRUE(menu.HasText(fmt::format("Level {}", last)));
    auto tapped = menu.Tap("Play");
    EXPECT_EQ(tapped["popups"], json::array({"StartLevelPopup"}));
    EXPECT_EQ(Game::Common::PuzzleMatchManager::instance->lastSelectedLevel, last);
    EXPECT_TRUE(tapped["errors"].empty()) << tapped["errors"].dump();
  }
}

TEST(HomeScreenApp, TheTabsTurnThePagerWithAWooshOnlyWhenThePageChanges) {
  const Engine::Testing::TempFolder folder;
  Menu menu(folder);
  auto tapped = menu.Tap("HomeTab");
  EXPECT_FALSE(Contains(tapped["sounds"], "BigWoosh")) << "the page shown already";
  EXPECT_FALSE(menu.HasText("Lumiradel") && menu.HasText("1")) << "the map's numbers are not seen";
  tapped = menu.Tap("MapTab");
  // Gives the slide another second. HasText now reads this later answer, while tapped still holds
  // the sounds and buttons from the tap and the 0.6 s after it.
  menu.Do("wait 1");
  EXPECT_TRUE(Contains(tapped["sounds"], "BigWoosh"));
  bool playShown = false;
  for (const auto& b : tapped["buttons"]) playShown |= b["name"] == "Play";
  EXPECT_FALSE(playShown) << "the home screen has slid away";
  EXPECT_TRUE(menu.HasText("1")) << "the map's level numbers are";
  EXPECT_FALSE(menu.HasText("Lumiradel")) << "and the logo is not";
  tapped = menu.Tap("HomeTab");
  EXPECT_TRUE(Contains(tapped["sounds"], "BigWoosh"));
}

TEST(HomeScreenApp, SettingsStoreEachSwitchAndOpenTheHelpAndStorePages) {
  const Engine::Testing::TempFolder folder;
  // The two switches start at opposite values, so the taps show both directions: sound goes 1, 0,
  // 1 and music goes 0, 1.
  Menu menu(folder, {{"sound_enabled", 1}, {"music_enabled", 0}});
  menu.Tap("Settings");
  ASSERT_EQ(menu.answer["popups"], json::array({"SettingsPopup"}));
  EXPECT_TRUE(menu.HasText("v 0.1.0 (1)"));
  auto tapped = menu.Tap("Sound");
  EXPECT_EQ(tapped["store"]["sound_enabled"], 0);
  tapped = menu.Tap("Music");
  EXPECT_EQ(tapped["store"]["music_enabled"], 1);
  tapped = menu.Tap("Sound");
  EXPECT_EQ(tapped["store"]["sound_enabled"], 1);

  tapped = menu.Tap("Help");
  ASSERT_EQ(tapped["urls"].size(), 1u);
  EXPECT_EQ(tapped["urls"][0], "https://help.lumiradel.example/BugReport.html?game=Lumiradel1");
  tapped = menu.Tap("RateUs");
  // One url again, although Help opened one before: an answer carries only the pages opened during
  // its own commands.
  ASSERT_EQ(tapped["urls"].size(), 1u);
  EXPECT_NE(tapped["urls"][0].get<std::string>().find("id=example.lumiradel"), std::string::npos);
  EXPECT_FALSE(tapped["store"].contains("App_Already_Rated"))
      << "only the rate-us popup records it";
  tapped = menu.Tap("Close");
  EXPECT_TRUE(tapped["popups"].empty());
}

TEST(HomeScreenApp, RatingIsRememberedAndClosingIsNot) {
  const Engine::Testing::TempFolder folder;
  Menu menu(folder);
  menu.Open(Game::Popups::RateUsPopup::kTemplate);
  auto tapped = menu.Tap("Close");
  EXPECT_TRUE(tapped["popups"].empty());
  EXPECT_TRUE(tapped["urls"].empty());
  EXPECT_FALSE(tapped["store"].contains("App_Already_Rated"));

  // The second opening is in the same game, so it also shows that a popup closed without rating
  // can be opened again.
  menu.Open(Game::Popups::RateUsPopup::kTemplate);
  tapped = menu.Tap("Rate");
  EXPECT_TRUE(tapped["popups"].empty());
  EXPECT_EQ(tapped["urls"].size(), 1u);
  EXPECT_EQ(tapped["store"]["App_Already_Rated"], 1);
}

TEST(HomeScreenApp, TheCoinCounterGroupsThousandsAndFollowsTheWallet) {
  const Engine::Testing::TempFolder folder;
  Menu menu(folder);
  EXPECT_TRUE(menu.HasText("12,345"));
  Game::Common::PuzzleMatchManager::instance->coinsSystem->BuyCoins(5);
  // The wallet was changed directly, so a command is needed to refresh the answer; zero seconds
  // will do. The sums are 12345 + 5 = 12350, then 12350 - 12000 = 350, which has no separator.
  menu.Do("wait 0");
  EXPECT_TRUE(menu.HasText("12,350"));
  Game::Common::PuzzleMatchManager::instance->coinsSystem->SpendCoins(12000);
  menu.Do("wait 0");
  EXPECT_TRUE(menu.HasText("350"));

  using Game::SystemLanguage;
  struct Case {
    int value;
    SystemLanguage language;
    const char* text;
  };
  // The cases sit on the edges of grouping: 999 has no separator and 1000 is the first with one.
  // In -4500 the sign is not counted as a digit, and Russian groups with a no-break space.
  const Case cases[] = {{0, SystemLanguage::English, "0"},
                        {999, SystemLanguage::English, "999"},
                        {1000, SystemLanguage::English, "1,000"},
                        {1234567, SystemLanguage::German, "1.234.567"},
                        {12345, SystemLanguage::Russian, "12\u00a0345"},
                        {-4500, SystemLanguage::Spanish, "-4.500"}};
  for (const Case& c : cases)
    EXPECT_EQ(Game::TranslatedText::FormatWholeNumber(c.value, c.language), c.text) << c.value;
}

// Pictures for a look by eye, in the test's folder: every screen fits its text in every
// language and on every screen shape, with nothing reported wrong.
TEST(HomeScreenApp, EveryScreenFitsItsTextInEveryLanguageAndShape) {
  const Engine::Testing::TempFolder folder;
  // A fixed folder outside the test's own, so a new run writes over the pictures of the last one.
  const fs::path pictures = fs::temp_directory_path() / "lumiradel_home_screens";
  fs::create_directories(pictures);
  const Engine::ImageSize sizes[] = {{1080, 1920}, {1080, 2520}, {1440, 1920}};
  for (const char* language : {"en", "fr", "de", "ru", "es"}) {
    for (const auto& size : sizes) {
      // Five languages and three shapes make fifteen games, each on a freshly written save, with
      // four screens pictured in each.
      Menu menu(folder, {}, language, size);
      const auto name = fmt::format("{}_{}x{}", language, size.width, size.height);
      // The checks read the answer left by the step before, and only then is the picture taken.
      // The shot replaces the answer, so the next Tap finds its button in the shot's own list.
      auto check = [&](const std::string& screen) {
        for (const auto& t : menu.answer["texts"])
          EXPECT_FALSE(t["clipped"].get<bool>()) << screen << " " << name << ": " << t["text"];
        EXPECT_TRUE(menu.answer["errors"].empty()) << screen << " " << name;
        menu.Do(fmt::format("shot {}", (pictures / (screen + "_" + name + ".png")).string()));
      };
      check("home");
      menu.Tap("Settings");
      check("settings");
      menu.Tap("Close");
      menu.Open(Game::Popups::RateUsPopup::kTemplate);
      check("rate");
      menu.Tap("Close");
      // Comes last because it is left open: the game ends with this turn of the loop.
      menu.Open("Popups/ConsentPopup");
      check("consent");
    }
  }
}

}  // namespace
}  // namespace Palvenor::Testing
