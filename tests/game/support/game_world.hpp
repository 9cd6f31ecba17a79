/*
 * Sets up a headless Engine::World in a fixed order: the members create the folder, the device,
 * the world and its platform services, then the constructor writes the configuration, adds
 * GameServices and installs the analytics recorder. A test then fills Store, calls StartManager
 * and moves time on with Step.
 */
#pragma once
// A world for game tests: the game services over an in-memory store, a settable local clock and a
// resources folder that holds the configuration a test gives, and an analytics service that
// records every event the game sends.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../engine/support/temp_folder.hpp"
#include "../../engine/support/test_device.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Testing {

using namespace std::chrono_literals;

// A small configuration that can be played: every field a model looks up is given.
inline nlohmann::json PlayableConfiguration() {
  auto prize = [](const char* type, int amount) {
    return nlohmann::json{{"type", type}, {"amount", amount}};
  };
  // The JSON library turns a brace list into an object when every entry is a pair that begins with
  // a string, and into an array otherwise. So boosterStartLevel becomes an object, while {300,
  // 600} becomes an array.
  return {
      {"initialCoins", 500},
      {"maxLives", 5},
      {"extraMovesCost", {300, 600}},
      {"boosterStartLevel", {{"Lollipop", 6}, {"Bomb", 11}, {"ColorBomb", 16}, {"Cross", 21}}},
      {"ingameBoosterAmount",
       {{"Lollipop", 3}, {"Bomb", 3}, {"Switch", 3}, {"ColorBomb", 1}, {"Cross", 2}}},
      {"ingameBonusAmount", {{"Line", 3}, {"Bomb", 3}, {"ColorBomb", 1}}},
      {"winStreakStartLevel", 5},
      {"WinStreakItems",
       {{{"Rewards", {prize("LineBonus", 1)}}},
        {{"Rewards", {prize("LineBonus", 1), prize("BombBonus", 1)}}},
        {{"Rewards", {prize("ColorBombBonus", 1)}}}}},
      {"SeasonPassStartLevel", 13},
      {"SeasonPassConfiguration",
       {{{"Stars", 3}, {"Rewards", {prize("Coins1", 10)}}, {"PassRewards", {prize("Coins1", 50)}}},
        {{"Stars", 4},
         {"Rewards", {prize("Coins1", 20), prize("Bomb", 1)}},
         {"PassRewards", {prize("Coins1", 20), prize("Bomb", 1)}}},
        {{"Stars", 5}, {"Rewards", {prize("Cross", 1)}}, {"PassRewards", {prize("Coins6", 100)}}}}},
      {"BonusRushStartLevel", 25},
      {"BonusRushDuration", 3},
      {"BonusRushRestartDays", 2},
      {"BonusRushConfiguration",
       {{{"RequiredAmount", 10}, {"Rewards", {prize("Coins1", 50)}}},
        {{"RequiredAmount", 20}, {"Rewards", {prize("Lollipop", 1)}}},
        {{"RequiredAmount", 30}, {"Rewards", {prize("ColorBomb", 1)}}}}},
  };
}

// No time zone is applied; the time is simply added to midnight of the date, so (2027, 1, 14, 23h
// + 59min) gives 23:59 on the 14th.
inline std::chrono::system_clock::time_point LocalTime(int year, unsigned month, unsigned day,
                                                       std::chrono::seconds time = {}) {
  return std::chrono::sys_days{std::chrono::year{year} / month / day} + time;
}

class RecordingAnalytics final : public Engine::IAnalyticsService {
 public:
  std::vector<Engine::AnalyticsEvent> events;
  void LogEvent(const Engine::AnalyticsEvent& event) override { events.push_back(event); }
};

class GameWorld {
 public:
  explicit GameWorld(const nlohmann::json& configuration = PlayableConfiguration(),
                     std::unique_ptr<Engine::KeyValueStore> store = nullptr) {
    // A null configuration leaves the folder without the file, which lets a test start with none
    // or write its own text.
    if (!configuration.is_null()) folder.Write("game_configuration.json", configuration.dump());
    if (!store) store = std::make_unique<Engine::KeyValueStore>();
    world.AddSystem<Engine::GameServices>(std::move(store), Engine::Resources({folder.Path()}),
                                          device, kSeed);
    // The platform services already exist here, as the member initialisers run before this body.
    // Tests set crashReporter or cloud in the same way before StartManager.
    platform.analytics = analytics;
  }

  // The store was moved into GameServices, so it is reached through Engine::Prefs and not through
  // a member.
  Engine::KeyValueStore& Store() { return Engine::Prefs(); }

  // The boot scene's manager object: the wallet and the app manager, in that order.
  Common::PuzzleMatchManager& StartManager() {
    // Every call makes a new object, so a second call while the first manager lives returns a copy
    // whose object is already destroyed.
    auto& object = world.CreateObject("PuzzleMatchManager");
    object.AddComponent<Common::CoinsSystem>();
    return object.AddComponent<Common::PuzzleMatchManager>();
  }
  // The events of that name the game sent, in order.
  std::vector<Engine::AnalyticsEvent> SentEvents(std::string_view name) const {
    // Copies, so the result stays as it is when more events are logged.
    std::vector<Engine::AnalyticsEvent> sent;
    for (const auto& event : analytics->events) {
      if (event.name == name) sent.push_back(event);
    }
    return sent;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame, {});
  }

  static constexpr double kFrame = 1.0 / 60;
  // A fixed seed gives every run the same random sequence.
  static constexpr std::uint64_t kSeed = 7;

  Engine::Testing::TempFolder folder;
  Engine::Testing::TestDevice device;
  // The world keeps a pointer to the device, so the device is declared before it and outlives it.
  Engine::World world{{.device = &device}};
  // Must follow world, since members are initialised in the order they are declared.
  Engine::PlatformServices& platform = world.AddSystem<Engine::PlatformServices>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

}  // namespace Palvenor::Game::Testing
