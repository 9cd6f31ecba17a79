// The daily gift and the lucky wheel in the real game on the headless driver, over many days:
// the game is started again each day on the same save, with the clock moved on. The coins and
// items held are checked exactly after every prize.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

// Noon, so that moving by whole days never crosses a midnight by accident.
const auto kFirstDay = std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} + 12h;
constexpr int kStartCoins = 1000;

// One run of the game on the shared save, at the home screen, on the given day.
class GiftDay {
 public:
  GiftDay(const fs::path& save, std::chrono::system_clock::time_point now)
      : game([&] {
          App::DriverOptions options;
          options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
          options.saveFile = save;
          options.now = now;
          return options;
        }()) {
    Do("wait 3");
  }

  json Do(const std::string& line) { return answer = json::parse(game.Execute(line)); }
  bool Tap(const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        Do("wait 1");
        return true;
      }
    return false;
  }
  bool HasButton(const std::string& name) const {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) return true;
    return false;
  }
  bool HasText(const std::string& text) const {
    for (const auto& t : answer["texts"])
      if (t["text"] == text) return true;
    return false;
  }
  // Taps the reward popup until it has closed.
  void CloseRewards() {
    for (int i = 0; i < 4 && Contains("RewardPopup"); ++i) {
      Tap("Continue");
      Do("wait 1");
    }
  }
  bool Contains(const std::string& popup) const {
    for (const auto& p : answer["popups"])
      if (p == popup) return true;
    return false;
  }
  int Stored(const std::string& key) const {
    return answer["store"].contains(key) ? answer["store"][key].get<int>() : 0;
  }

  App::HeadlessGame game;
  json answer;
};

struct Held {
  int coins = kStartCoins;
  int lollipops = 0;
  int bombs = 0;
  int lineBonuses = 0;

  void Add(Game::Common::DailyBonusType kind, int amount) {
    using enum Game::Common::DailyBonusType;
    if (kind == Lollipop)
      lollipops += amount;
    else if (kind == Bomb)
      bombs += amount;
    else if (kind == LineBonus)
      lineBonuses += amount;
    else
      coins += amount;
  }
  void Expect(const GiftDay& day) const {
    EXPECT_EQ(day.Stored("num_coins"), coins);
    EXPECT_EQ(day.Stored("num_boosters_0"), lollipops);
    EXPECT_EQ(day.Stored("num_boosters_1"), bombs);
    EXPECT_EQ(day.Stored("num_bonuses_0"), lineBonuses);
  }
};

fs::path WriteSave(const Engine::Testing::TempFolder& folder) {
  const auto path = folder.Path() / "gift_progress.json";
  std::ofstream(path)
      << json{{"AgreeWithPrivacyPolicy", 1}, {"next_level", 3}, {"num_coins", kStartCoins}}.dump();
  return path;
}

TEST(DailyGiftApp, TheSevenDayCycleRunsDayByDayAndStartsAgainAfterASkippedDay) {
  const Engine::Testing::TempFolder folder;
  const auto save = WriteSave(folder);
  Held held;
  // Days 0 to 6 of the cycle, day 0 again, then a day is skipped: the cycle starts over.
  const int calendar[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
  const int cycleDay[] = {0, 1, 2, 3, 4, 5, 6, 0, 0, 1};
  for (std::size_t i = 0; i < std::size(calendar); ++i) {
    SCOPED_TRACE(fmt::format("calendar day {}", calendar[i]));
    GiftDay day(save, kFirstDay + calendar[i] * 24h);
    ASSERT_EQ(day.answer["popups"], json::array({"DailyBonusPopup"}));
    EXPECT_TRUE(day.HasText("Day 7"));
    const auto& row = Game::Common::PuzzleMatchManager::instance->gameConfig
                          .dailyBonus[static_cast<std::size_t>(cycleDay[i])];
    ASSERT_TRUE(day.Tap("Collect"));
    EXPECT_TRUE(day.Contains("RewardPopup"));
    held.Add(row.type, row.amount);
    day.CloseRewards();
    EXPECT_TRUE(day.answer["popups"].empty()) << day.answer["popups"].dump();
    EXPECT_EQ(day.Stored("daily_bonus_day"), (cycleDay[i] + 1) % 7);
    held.Expect(day);
    EXPECT_TRUE(day.answer["errors"].empty()) << day.answer["errors"].dump();
  }
  // Later the same day: nothing more to collect.
  GiftDay again(save, kFirstDay + 10 * 24h + 6h);
  EXPECT_TRUE(again.answer["popups"].empty());
  held.Expect(again);
}

TEST(DailyGiftApp, TheWheelSpinsFreeOnceADayThenForMoreCoinsEachTime) {
  const Engine::Testing::TempFolder folder;
  const auto save = WriteSave(folder);
  Held held;
  Game::Common::GameConfiguration game;
  {
    // The first day's gift first, so that the wheel is alone on the screen.
    GiftDay first(save, kFirstDay);
    game = Game::Common::PuzzleMatchManager::instance->gameConfig;
    first.Tap("Collect");
    held.Add(game.dailyBonus[0].type, game.dailyBonus[0].amount);
    first.CloseRewards();
  }
  auto spin = [&](GiftDay& day, int cost) {
    ASSERT_TRUE(day.Tap("SpinWheel"));
    ASSERT_EQ(day.answer["popups"], json::array({"SpinWheelPopup"}));
    if (cost > 0)
      EXPECT_TRUE(day.HasText(std::to_string(cost)));
    else
      EXPECT_TRUE(day.HasText("Free spin"));
    ASSERT_TRUE(day.Tap("Spin"));
    EXPECT_FALSE(day.HasButton("Close")) << "the wheel cannot be closed while it turns";
    auto* wheel = day.game.GetWorld().FindObjectOfType<Game::Popups::SpinWheelPopup>();
    ASSERT_NE(wheel, nullptr);
    const auto prize = wheel->spinWheelItems[static_cast<std::size_t>(wheel->selectedItem)];
    held.coins -= cost;
    held.Add(prize.type, prize.amount);
    day.Do("wait 6");
    EXPECT_TRUE(day.Contains("RewardPopup"));
    EXPECT_FALSE(day.Contains("SpinWheelPopup"));
    day.CloseRewards();
    held.Expect(day);
  };
  const int cost = game.spinWheelCost;
  const int step = game.spinWheelCostIncrement;
  {
    GiftDay day(save, kFirstDay + 1h);
    spin(day, 0);
    EXPECT_EQ(day.Stored("num_spins"), 1);
    spin(day, cost);
    spin(day, cost + step);
    EXPECT_EQ(day.Stored("num_spins"), 3);
    EXPECT_TRUE(day.answer["errors"].empty()) << day.answer["errors"].dump();
  }
  {
    // Not enough coins for the next spin: the press is refused and nothing changes.
    std::ifstream in(save);
    json progress = json::parse(in);
    progress["num_coins"] = cost + 2 * step - 1;
    std::ofstream(save) << progress.dump();
    held.coins = cost + 2 * step - 1;
    GiftDay day(save, kFirstDay + 2h);
    day.Tap("SpinWheel");
    day.Tap("Spin");
    EXPECT_EQ(day.answer["popups"], json::array({"SpinWheelPopup"}));
    EXPECT_EQ(day.Stored("num_spins"), 3);
    held.Expect(day);
    EXPECT_TRUE(day.Tap("Close"));
    EXPECT_TRUE(day.answer["popups"].empty());
  }
  {
    // The next calendar day: the gift, then a free spin again.
    GiftDay day(save, kFirstDay + 24h);
    day.Tap("Collect");
    held.Add(game.dailyBonus[1].type, game.dailyBonus[1].amount);
    day.CloseRewards();
    spin(day, 0);
  }
}

// The counts turn back as the wheel turns, so a "1" never lies on its side, and the spin button
// wears the grey of a control that does nothing now for as long as the wheel turns.
TEST(DailyGiftApp, TheWheelsCountsStandUprightAndItsButtonIsGreyWhileItTurns) {
  const Engine::Testing::TempFolder folder;
  GiftDay day(WriteSave(folder), kFirstDay);
  day.Tap("Collect");
  day.CloseRewards();
  ASSERT_TRUE(day.Tap("SpinWheel"));
  auto* wheel = day.game.GetWorld().FindObjectOfType<Game::Popups::SpinWheelPopup>();
  ASSERT_NE(wheel, nullptr);
  const auto button = [&] {
    return wheel->spinButton->GetComponent<Engine::Image>()->SpriteName();
  };
  EXPECT_EQ(button(), "Ui/ButtonGreen");
  ASSERT_TRUE(day.Tap("Spin"));
  constexpr int kLooks = 40;  // one every 0.1 s, until the wheel has stopped
  for (int look = 0; look < kLooks; ++look) {
    for (const auto& segment : wheel->Segments())
      EXPECT_NEAR(segment->amountText->GetTransform().Rotation(), 0, 0.5f) << look;
    EXPECT_EQ(button(), "Ui/ButtonGrey") << look;
    day.Do("wait 0.1");
  }
}

// A spin count from an edited or damaged store, far beyond any real one or below zero: the wheel
// still opens with a price that is never below the first paid one, and a spin that cannot be
// paid for is refused with nothing spent.
TEST(DailyGiftApp, AnAbsurdStoredSpinCountGivesASanePrice) {
  const Engine::Testing::TempFolder folder;
  for (const std::int64_t stored : {std::int64_t{3'000'000'000}, std::int64_t{-40}}) {
    const auto save = folder.Path() / fmt::format("spins_{}.json", stored);
    std::ofstream(save) << json{{"AgreeWithPrivacyPolicy", 1},
                                {"next_level", 3},
                                {"num_coins", kStartCoins},
                                {"num_spins", stored},
                                {"date_last_played", "03/01/2027 00:00:00"},
                                {"date_last_spin", "03/01/2027 00:00:00"}}
                               .dump();
    GiftDay day(save, kFirstDay);
    day.CloseRewards();
    ASSERT_TRUE(day.Tap("SpinWheel")) << stored;
    auto* wheel = day.game.GetWorld().FindObjectOfType<Game::Popups::SpinWheelPopup>();
    ASSERT_NE(wheel, nullptr);
    const auto& config = Game::Common::PuzzleMatchManager::instance->gameConfig;
    EXPECT_GE(wheel->spinCost, config.spinWheelCost) << stored;
    EXPECT_TRUE(day.HasText(std::to_string(wheel->spinCost))) << stored;
    day.Tap("Spin");
    if (wheel->spinCost > kStartCoins) {
      EXPECT_EQ(day.Stored("num_coins"), kStartCoins) << stored;
      EXPECT_EQ(day.answer["popups"], json::array({"SpinWheelPopup"})) << stored;
    }
    EXPECT_TRUE(day.answer["errors"].empty()) << day.answer["errors"].dump();
  }
}

}  // namespace
}  // namespace Palvenor::Testing
