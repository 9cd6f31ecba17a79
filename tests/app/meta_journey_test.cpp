// Forty days of one player's life with the meta-game, in the real game on the headless driver: the
// program is started afresh on each day it is played, on the same save, with the clock moved on,
// and once it ends with a reward popup still open. The daily gift, the rewarded ads, the lucky
// wheel, the bonus rush and the season pass are lived through taps on what the screen shows and
// through levels won on the board; a ledger built from the game's loaded configuration follows
// every coin, booster and bonus, and the store must hold exactly its totals, every day and at the
// end. Screens passed are pictured into the test's temporary folder for a look by eye.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "game/board/game_board.hpp"
#include "game/menus/season_pass/season_pass_rows.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

using namespace std::chrono_literals;
using Game::Common::DailyBonusType;
using Game::Common::GameConfiguration;
using Game::Common::RewardItem;
namespace fs = std::filesystem;
using Json = nlohmann::json;

// Noon of a Wednesday, so that whole days never cross a midnight. The first season starts with
// the journey and ends on the first of February, day 13.
const Engine::WallTime kFirstDay = std::chrono::sys_days{std::chrono::year{2027} / 1 / 20} + 12h;
constexpr int kSeasonEndDay = 13;
// Few coins, so that the paid spins soon run short.
constexpr int kStartCoins = 250;
// The season pass is open from the first level played; the bonus rush two wins later.
constexpr int kFirstLevel = 28;
constexpr int kLevelsMade = 30;

// What a day of the journey brings.
enum Deed : unsigned {
  kSpin = 1u << 0,         // the day's free spin of the wheel
  kSpinAll = 1u << 1,      // the free spin, then paid spins until the coins fall short of one
  kAds = 1u << 2,          // the day's three rewarded ads
  kSeason = 1u << 3,       // a few season-pass prizes are claimed on both tracks
  kClaimAndQuit = 1u << 4  // one season-pass prize is claimed; the program ends over its reward
};
struct Day {
  int day;  // from 1; the days left out of the table the game is not started
  unsigned deeds;
  int wins;  // levels won, one after the other
  const char* note;
};
// clang-format off
constexpr Day kCalendar[] = {
    {1, kSpin, 1, "the first gift; the season starts; a free spin"},
    {2, kSpinAll | kAds, 1, "paid spins until the coins run short; three ads; the rush opens"},
    {3, kAds, 2, "three more ads; the rush's first points; a level's chest"},
    {4, kClaimAndQuit, 1, "a season prize, and the program ends over its reward"},
    // Day 5 is skipped.
    {6, kSeason | kSpin, 1, "the gift's cycle starts again; the claim was kept; the rush is over"},
    {7, 0, 0, ""},
    {8, 0, 1, "a new rush"},
    {9, 0, 0, ""},
    {10, 0, 0, ""},
    {11, 0, 0, ""},
    {12, kSpin, 0, "the seventh gift"},
    {13, 0, 0, "the season's end pays what is left, and a new season starts"},
    {14, 0, 0, ""},
    // Days 15 to 19 are skipped.
    {20, kSpin, 0, "back after days away: the cycle and the rush start again"},
    {27, 0, 0, ""},
    {34, 0, 0, ""},
    {40, kSpin, 0, "the last day"},
};
// clang-format on

// What the store should hold: every coin, booster and bonus earned or spent, by its key, with a
// line for each change to tell a failure where the ledger and the store parted.
class Ledger {
 public:
  Ledger() {
    for (const char* key : kKeys) held_[key] = 0;
    held_["num_coins"] = kStartCoins;
  }
  void Earn(const RewardItem& prize, const std::string& why) {
    Add(Key(prize.type), prize.amount, why);
  }
  void Earn(const std::vector<RewardItem>& prizes, const std::string& why) {
    for (const auto& prize : prizes) Earn(prize, why);
  }
  void Spend(int coins, const std::string& why) { Add("num_coins", -coins, why); }
  int Coins() const { return held_.at("num_coins"); }
  void Expect(const Json& store, const std::string& when) const {
    for (const auto& [key, amount] : held_)
      EXPECT_EQ(store.value(key, 0), amount) << key << ", " << when << "; the ledger:\n" << lines_;
  }
  void Expect(const JourneyPlayer& player, const std::string& when) const {
    Expect(player.answer["store"], when);
  }

  static constexpr const char* kKeys[] = {"num_coins",      "num_boosters_0", "num_boosters_1",
                                          "num_boosters_2", "num_boosters_3", "num_boosters_4",
                                          "num_bonuses_0",  "num_bonuses_1",  "num_bonuses_2"};

 private:
  // Where a prize lands: lives and switches are paid as coins; a colour bomb joins the pre-level
  // colour bombs.
  static std::string Key(DailyBonusType type) {
    switch (type) {
      case DailyBonusType::Lollipop:
        return "num_boosters_0";
      case DailyBonusType::Bomb:
        return "num_boosters_1";
      case DailyBonusType::Cross:
        return "num_boosters_4";
      case DailyBonusType::LineBonus:
        return "num_bonuses_0";
      case DailyBonusType::BombBonus:
        return "num_bonuses_1";
      case DailyBonusType::ColorBomb:
      case DailyBonusType::ColorBombBonus:
        return "num_bonuses_2";
      default:
        return "num_coins";
    }
  }
  void Add(const std::string& key, int amount, const std::string& why) {
    held_[key] += amount;
    lines_ += fmt::format("  {:+} {} ({}) -> {}\n", amount, key, why, held_[key]);
  }

  std::map<std::string, int> held_;
  std::string lines_;
};

bool Shows(const JourneyPlayer& player, const std::string& text) {
  for (const auto& t : player.answer["texts"])
    if (t["text"] == text) return true;
  return false;
}
std::set<int> StoredSteps(const JourneyPlayer& player, const std::string& key) {
  const auto& store = player.answer["store"];
  if (!store.contains(key)) return {};
  return Json::parse(store[key].get<std::string>()).get<std::set<int>>();
}

// The player's start: levels 1 to 27 won, the consent given, and the tours of the rewarded ads,
// the season pass, the pre-level bonuses, the win streak, the Cross booster and the board elements
// of the levels ahead seen, so that every day goes straight to the meta-game.
void WriteStart(const fs::path& save) {
  Json start = {{"AgreeWithPrivacyPolicy", 1},
                {"next_level", kFirstLevel},
                {"num_coins", kStartCoins},
                {"SeasonPass_Tutorial_Completed", 1},
                {"RewardedAdTutorial_on_start_after", 1},
                {"RewardedAdTutorial_has_not_booster", 1},
                {"Bonuses_Tutorial_Completed", 1},
                {"WinStreak_Tutorial_Completed", 1},
                {"Tutorial_CrossHelperTutorial", "completed"}};
  for (const char* tour :
       {"BallTutorial", "AmberTutorial", "MulticolorBoxTutorial", "WaterLillyTutorial",
        "DropGeneratorTutorial", "LampTutorial", "PoisonedIceTutorial", "ItemsGeneratorTutorial",
        "ColorfulDropTutorial", "GemBombTutorial"})
    start[fmt::format("Tutorial_{}", tour)] = "completed";
  std::ofstream(save) << start.dump();
}

// Every level from the first one played on is the tests' small level with its row of striped
// gems, which a bonus rush counts.
fs::path WriteLevels(const fs::path& folder) {
  const auto levels = folder / "levels";
  fs::create_directories(levels / "Levels");
  const Json level =
      Json::parse(std::ifstream(fs::path(LUMIRADEL_JOURNEY_LEVELS_DIR) / "Levels" / "30.json"));
  for (int number = kFirstLevel; number < kFirstLevel + kLevelsMade; ++number) {
    Json copy = level;
    copy["id"] = number;
    std::ofstream(levels / "Levels" / fmt::format("{}.json", number)) << copy.dump();
  }
  return levels;
}

class MetaJourney : public ::testing::Test {
 protected:
  // A new start of the program on the day's noon, over the same save.
  void Start(int day) {
    player.reset();
    player = std::make_unique<JourneyPlayer>(save, std::vector<fs::path>{levels}, 40 + day,
                                             kFirstDay + (day - 1) * 24h);
    player->Run(3);
    player->Do("wait 0");
    today = day;
  }
  void Shot(const std::string& name) {
    player->Do(fmt::format("shot {}meta_journey_{}.png", ::testing::TempDir(), name));
    for (const auto& text : player->answer["texts"])
      EXPECT_FALSE(text["clipped"].get<bool>()) << name << ": \"" << text["text"] << "\" clipped";
  }
  // Lets the reward popup on top reveal its prizes and closes it with a tap on its tap area, which
  // covers the screen; the popup that may open next is left alone. `answer`: the screen is told
  // afterwards.
  void TakeRewards(bool answer = true) {
    auto* shown = player->World().FindObjectOfType<Game::Popups::RewardPopup>();
    ASSERT_NE(shown, nullptr) << When();
    const Engine::Ref<Game::Popups::RewardPopup> popup(*shown);
    if (!continueAt) {
      player->Do("wait 0");
      const Json area = player->Button("Continue");
      ASSERT_FALSE(area.is_null()) << player->answer["buttons"].dump();
      continueAt = {area["x"].get<int>(), area["y"].get<int>()};
    }
    // The first tap shows the rest of the reveal at once, the next one closes the popup.
    for (int tap = 0; tap < 4 && popup.TryGet(); ++tap) {
      player->Run(0.6);
      player->TapQuietly(continueAt->first, continueAt->second);
    }
    player->Run(0.6);
    EXPECT_EQ(popup.TryGet(), nullptr) << "the reward popup closes, " << When();
    if (answer) player->Do("wait 0");
  }
  // Waits, up to a time, for a popup to come up on top.
  bool AwaitPopup(const std::string& popup, double most = 8) {
    for (double waited = 0; waited < most && player->TopPopup() != popup; waited += 0.25)
      player->Run(0.25);
    player->Do("wait 0");
    return player->Popup() == popup;
  }
  std::string When() const { return fmt::format("day {}", today); }

  void DailyGift();
  void CheckRush();
  void Spin(bool paid);
  void SpinUntilShort();
  void WatchAds();
  void WinLevel();
  void ClaimSeason(bool quitOverReward);
  void SeasonEnd();

  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "meta_journey.json";
  fs::path levels = WriteLevels(folder.Path());
  std::unique_ptr<JourneyPlayer> player;
  GameConfiguration config;
  Ledger ledger;
  int today = 0;
  std::optional<std::pair<int, int>> continueAt;

  // The daily gift: the day last claimed and the cycle's day due next.
  int giftClaimed = 0;
  int giftDay = 0;
  // The bonus rush: the day its running event started (0 before the first), and the points and
  // steps the ledger expects of it.
  int rushStart = 0;
  std::string rushStarted;
  int rushStep = 0;
  int rushProgress = 0;
  int rushPayouts = 0;
  // The season pass: its number, stars and claimed steps of both tracks.
  int season = 1;
  int seasonStars = 0;
  std::set<int> claimedFree, claimedPass;
};

// The home screen's start-up sequence opens the day's gift when one is due: the next day of the
// cycle after yesterday's claim, its first day after a day or more away.
void MetaJourney::DailyGift() {
  if (giftClaimed == today) {
    EXPECT_NE(player->Popup(), "DailyBonusPopup") << When();
    return;
  }
  if (today - giftClaimed >= 2) giftDay = 0;
  ASSERT_TRUE(AwaitPopup("DailyBonusPopup", 2)) << When() << player->answer["popups"].dump();
  EXPECT_TRUE(Shows(*player, "Day 7"));
  if (giftDay == 6) Shot("day7_gift");
  player->Tap("Collect", 1);
  ASSERT_EQ(player->Popup(), "RewardPopup") << When();
  ledger.Earn(RewardItem{config.dailyBonus[giftDay].type, config.dailyBonus[giftDay].amount},
              fmt::format("gift of cycle day {} on {}", giftDay + 1, When()));
  TakeRewards();
  giftClaimed = today;
  giftDay = (giftDay + 1) % 7;
  EXPECT_EQ(player->Store("daily_bonus_day"), giftDay) << When();
}

// The rush runs for its configured days from its start, rests, and starts afresh once the
// configured days of rest are over too; it first opens with its introduction, from its start level
// on. On the very day a rush ends or may start again the game's own reading of the clock, to the
// second, decides, and the ledger follows what it decided.
void MetaJourney::CheckRush() {
  const auto& store = player->answer["store"];
  if (player->Store("next_level") < config.BonusRushStartLevel) {
    EXPECT_EQ(player->Store("BonusRush_IsActive"), 0) << When();
    return;
  }
  const std::string started = store.value("BonusRush_StartDateTicks", Json()).dump();
  const int rest = config.BonusRushDuration + config.BonusRushRestartDays;
  if (rushStart == 0) {
    ASSERT_TRUE(AwaitPopup("BonusRushPopup", 3)) << When();
    EXPECT_TRUE(
        Shows(*player, fmt::format("0/{}", config.BonusRushConfiguration[0].RequiredAmount)));
    Shot("rush_introduction");
    player->Tap("Play", 1);
    rushStart = today;
  } else if (started != rushStarted) {
    EXPECT_GE(today - rushStart, rest) << "a new rush before the rest is over, " << When();
    rushStart = today;
    rushStep = rushProgress = 0;
  } else {
    EXPECT_LE(today - rushStart, rest) << "no new rush after the rest, " << When();
  }
  rushStarted = started;
  const int age = today - rushStart;
  const bool allDone = rushStep == static_cast<int>(config.BonusRushConfiguration.size());
  if (age != config.BonusRushDuration)
    EXPECT_EQ(player->Store("BonusRush_IsActive"), age < config.BonusRushDuration && !allDone)
        << When();
  EXPECT_EQ(player->Store("BonusRush_CompletedStepNumber"), rushStep) << When();
  EXPECT_EQ(player->Store("BonusRush_StepProgress"), rushProgress) << When();
}

// One turn of the wheel from the home screen's button: free once a calendar day, then for the
// configured cost, rising by its increment with every further paid spin.
void MetaJourney::Spin(bool paid) {
  const int spins = player->Store("num_spins");
  const int cost = paid ? config.spinWheelCost + config.spinWheelCostIncrement * (spins - 1) : 0;
  player->Tap("SpinWheel", 1);
  ASSERT_EQ(player->Popup(), "SpinWheelPopup") << When();
  EXPECT_TRUE(Shows(*player, paid ? std::to_string(cost) : "Free spin")) << When();
  EXPECT_EQ(player->Store("num_spins"), paid ? spins : 0) << When();
  player->Tap("Spin", 1.2);
  if (!paid && today == 12) Shot("wheel_turning");
  EXPECT_FALSE(player->Has("Close")) << "the wheel turns";
  const auto* wheel = player->World().FindObjectOfType<Game::Popups::SpinWheelPopup>();
  ASSERT_NE(wheel, nullptr);
  const auto& prize = config.spinWheelItems[static_cast<std::size_t>(wheel->selectedItem)];
  if (paid) ledger.Spend(cost, fmt::format("spin {} on {}", spins + 1, When()));
  ledger.Earn(prize, fmt::format("the wheel's prize on {}", When()));
  ASSERT_TRUE(AwaitPopup("RewardPopup", 8)) << When();
  TakeRewards();
  EXPECT_TRUE(player->answer["popups"].empty()) << When();
  EXPECT_EQ(player->Store("num_spins"), paid ? spins + 1 : 1) << When();
}

// The free spin and paid spins while the coins last; the first one they do not cover is refused.
void MetaJourney::SpinUntilShort() {
  Spin(false);
  for (int paid = 0; paid < 8; ++paid) {
    const int cost =
        config.spinWheelCost + config.spinWheelCostIncrement * (player->Store("num_spins") - 1);
    if (ledger.Coins() >= cost) {
      Spin(true);
      continue;
    }
    const int spins = player->Store("num_spins");
    player->Tap("SpinWheel", 1);
    player->Tap("Spin", 1);
    EXPECT_EQ(player->answer["popups"], Json::array({"SpinWheelPopup"})) << "refused, " << When();
    EXPECT_EQ(player->Store("num_spins"), spins) << When();
    ledger.Expect(*player, "a refused spin on " + When());
    player->Tap("Close", 1);
    EXPECT_TRUE(player->answer["popups"].empty()) << When();
    return;
  }
  ADD_FAILURE() << "the coins never ran short of a spin";
}

// Three ads a day from the home screen's button, each paying its place in the configured list;
// after the third the popup closes itself and the button is gone until tomorrow.
void MetaJourney::WatchAds() {
  for (int ad = 0; ad < 3; ++ad) {
    SCOPED_TRACE(fmt::format("ad {} on {}", ad + 1, When()));
    player->Tap("FreeGifts", 1);
    ASSERT_EQ(player->Popup(), "RewardedAdsPopup");
    EXPECT_TRUE(Shows(*player, fmt::format("{}/3", 3 - ad)));
    player->Tap("WatchAd", 1);
    ASSERT_TRUE(AwaitPopup("RewardPopup", 12))
        << player->answer["popups"].dump() << player->answer["buttons"].dump();
    ledger.Earn(config.rewardedAds[static_cast<std::size_t>(ad)],
                fmt::format("ad {} on {}", ad + 1, When()));
    TakeRewards();
    player->Wait(1.5);  // the bar moves on
    if (ad < 2) player->Tap("Close", 1);
  }
  EXPECT_TRUE(player->answer["popups"].empty()) << When();
  EXPECT_FALSE(player->Has("FreeGifts")) << "no fourth ad on " << When();
}

// The next level from the home screen's play button, won on the board; the stars join the
// season, a running rush counts the striped gems, a level's chest is paid on the way home.
void MetaJourney::WinLevel() {
  const int level = player->Store("next_level");
  SCOPED_TRACE(fmt::format("level {} on {}", level, When()));
  player->Tap("Play", 1);
  ASSERT_EQ(player->Popup(), "StartLevelPopup");
  player->Tap("Play", 3);
  ASSERT_EQ(player->answer["state"], "gameplay");
  player->PlayQuietly();
  // A rush's points move onto its scale before the win popup opens.
  ASSERT_TRUE(AwaitPopup("WinPopup", 10)) << player->answer["popups"].dump();
  player->Run(1.5);  // the popup shows whole
  player->Do("wait 0");
  ASSERT_EQ(player->Store("next_level"), level + 1);
  seasonStars += player->Store(fmt::format("level_stars_{}", level));
  EXPECT_EQ(player->Store("SeasonPass_Progress"), seasonStars);
  const auto* board = player->World().FindObjectOfType<Game::Common::GameBoard>();
  ASSERT_NE(board, nullptr);
  const int points = board->bonusRushCounter;
  const bool rushRunning = player->Store("BonusRush_IsActive") == 1;
  EXPECT_TRUE(rushRunning || points == 0) << "no points while no rush runs";
  bool chest = false;
  for (const auto& reward : config.levelRewards)
    if (reward.level == level) {
      ledger.Earn(reward.reward, fmt::format("the chest of level {}", level));
      chest = true;
    }
  player->Tap("Back", 0.2);
  if (chest) {
    ASSERT_TRUE(AwaitPopup("RewardPopup", 4)) << "the chest opens over the win popup";
    if (level == 30) {
      player->Run(2.5);  // the whole reveal
      Shot("level_chest");
    }
    TakeRewards();
  }
  player->Run(1.5);
  player->Do("wait 0");
  EXPECT_EQ(player->answer["state"], "levels");

  // The home screen moves the points onto the scale and pays every step they complete at once.
  std::vector<RewardItem> steps;
  for (int earned = points;
       earned > 0 && rushStep < static_cast<int>(config.BonusRushConfiguration.size());) {
    const auto& step = config.BonusRushConfiguration[static_cast<std::size_t>(rushStep)];
    if (rushProgress + earned < step.RequiredAmount) {
      rushProgress += earned;
      break;
    }
    earned -= step.RequiredAmount - rushProgress;
    steps.insert(steps.end(), step.Rewards.begin(), step.Rewards.end());
    rushProgress = 0;
    ++rushStep;
  }
  if (!steps.empty()) {
    ASSERT_TRUE(AwaitPopup("RewardPopup", 10)) << points << " points";
    player->Run(0.8);  // its title shows
    player->Do("wait 0");
    EXPECT_TRUE(Shows(*player, "Bonus rush rewards!"));
    ledger.Earn(steps, fmt::format("the rush's step {} on {}", rushStep, When()));
    ++rushPayouts;
    TakeRewards();
  }
  if (rushStart == 0 && player->Store("next_level") >= config.BonusRushStartLevel) CheckRush();
  player->Run(1);
  player->Do("wait 0");
  EXPECT_TRUE(player->answer["popups"].empty()) << player->answer["popups"].dump();
  EXPECT_EQ(player->Store("BonusRush_CompletedStepNumber"), rushStep);
  EXPECT_EQ(player->Store("BonusRush_StepProgress"), rushProgress);
}

// The season pass from the home screen's button: the first two prize cells in view on each track
// that glow to be claimed are tapped, and what the store then records as claimed is paid, by the
// configuration's steps. With `quitOverReward` the program ends over the first prize's reward
// popup.
void MetaJourney::ClaimSeason(bool quitOverReward) {
  player->Tap("SeasonPass", 0.2);
  ASSERT_TRUE(AwaitPopup("SeasonPassPopup", 2)) << When();
  player->Run(3);  // the stars since the last look are shown
  player->Do("wait 0");
  if (today == 6) Shot("season_pass");
  // Quietly from here on: the season's screen makes every answer slow.
  struct Cell {
    bool free;
    glm::vec2 at;
  };
  std::vector<Cell> glowing;
  for (const auto& control :
       player->World().GetSystem<Engine::EventSystem>()->ReachableControls()) {
    if (control.name != "FreeReward" && control.name != "PassReward") continue;
    const auto* icon = control.control->GetComponent<Game::Popups::SeasonPassRewardIcon>();
    const auto* glow = icon ? icon->claimButton.TryGet() : nullptr;
    if (glow && glow->ActiveInHierarchy())
      glowing.push_back({control.name == "FreeReward", control.pixel});
  }
  const std::size_t freeBefore = claimedFree.size(), passBefore = claimedPass.size();
  int taken[2] = {0, 0};
  for (const Cell& cell : glowing) {
    // Two on each track; the season's end pays the rest.
    if (++taken[cell.free] > 2) continue;
    const std::string key =
        cell.free ? "SeasonPass_ReceivedFreeReward" : "SeasonPass_ReceivedPassReward";
    auto& claimed = cell.free ? claimedFree : claimedPass;
    player->TapQuietly(static_cast<int>(cell.at.x), static_cast<int>(cell.at.y));
    player->Run(0.4);
    const auto now = Json::parse(Engine::Prefs().GetString(key, "[]")).get<std::set<int>>();
    ASSERT_EQ(now.size(), claimed.size() + 1) << "a glowing cell pays its prize, " << When();
    for (int step : now) {
      if (claimed.contains(step)) continue;
      const auto& row = config.SeasonPassConfiguration[static_cast<std::size_t>(step - 1)];
      ledger.Earn(cell.free ? row.Rewards : row.PassRewards,
                  fmt::format("season {} step {} {} on {}", season, step,
                              cell.free ? "garden" : "crown", When()));
    }
    claimed = now;
    ASSERT_EQ(player->TopPopup(), "RewardPopup") << When();
    if (quitOverReward) {
      player->Do("wait 0");
      ledger.Expect(*player, "a season prize over its reward popup on " + When());
      return;  // the program ends here
    }
    TakeRewards(false);
  }
  EXPECT_GT(claimedFree.size(), freeBefore) << When();
  EXPECT_GT(claimedPass.size(), passBefore) << When();
  player->Do("wait 0");
  player->Tap("Close", 1);
  EXPECT_TRUE(player->answer["popups"].empty()) << When();
}

// At the first start after its end the season pays every prize of its cleared steps not yet
// claimed, on both tracks, and the next season starts from nothing.
void MetaJourney::SeasonEnd() {
  std::vector<RewardItem> rest;
  for (int sum = 0, step = 1; const auto& row : config.SeasonPassConfiguration) {
    sum += row.Stars;
    if (sum > seasonStars) break;
    if (!claimedFree.contains(step))
      rest.insert(rest.end(), row.Rewards.begin(), row.Rewards.end());
    if (!claimedPass.contains(step))
      rest.insert(rest.end(), row.PassRewards.begin(), row.PassRewards.end());
    ++step;
  }
  ASSERT_FALSE(rest.empty()) << "the season was left with prizes to pay";
  ASSERT_TRUE(AwaitPopup("RewardPopup", 4)) << player->answer["popups"].dump();
  player->Run(2.5);  // the whole reveal
  Shot("season_end");
  ledger.Earn(rest, fmt::format("the end of season {}", season));
  TakeRewards();
  ++season;
  seasonStars = 0;
  claimedFree.clear();
  claimedPass.clear();
  EXPECT_EQ(player->Store("SeasonPass_SeasonNumber"), season);
  EXPECT_EQ(player->Store("SeasonPass_Progress"), 0);
  EXPECT_TRUE(StoredSteps(*player, "SeasonPass_ReceivedFreeReward").empty());
}

TEST_F(MetaJourney, FortyDaysOfGiftsAdsSpinsRushesAndASeason) {
  WriteStart(save);
  bool quitOverReward = false;
  for (const Day& day : kCalendar) {
    SCOPED_TRACE(fmt::format("day {}: {}", day.day, day.note));
    Start(day.day);
    if (day.day == 1) config = Game::Common::PuzzleMatchManager::instance->gameConfig;
    ASSERT_EQ(player->answer["state"], "levels");
    if (quitOverReward) {
      // The prize claimed as the program ended was kept, and is not paid again.
      ledger.Expect(*player, "after the restart");
      quitOverReward = false;
    }
    DailyGift();
    if (HasFatalFailure()) return;
    CheckRush();
    if (day.day == kSeasonEndDay) SeasonEnd();
    if (HasFatalFailure()) return;
    EXPECT_EQ(player->Store("SeasonPass_SeasonNumber"), season);
    EXPECT_TRUE(player->answer["popups"].empty()) << player->answer["popups"].dump();
    ledger.Expect(*player, "after the start of " + When());

    if (day.deeds & kSpinAll)
      SpinUntilShort();
    else if (day.deeds & kSpin)
      Spin(false);
    if (day.deeds & kAds) WatchAds();
    for (int win = 0; win < day.wins && !HasFatalFailure(); ++win) WinLevel();
    if (day.deeds & (kSeason | kClaimAndQuit)) ClaimSeason(day.deeds & kClaimAndQuit);
    if (HasFatalFailure()) return;
    quitOverReward = day.deeds & kClaimAndQuit;
    ledger.Expect(*player, "at the end of " + When());
  }
  EXPECT_GT(rushPayouts, 0) << "a rush paid a step";
  player.reset();
  ledger.Expect(Json::parse(std::ifstream(save)), "in the saved file at the end");
}

}  // namespace
}  // namespace Palvenor::Testing
