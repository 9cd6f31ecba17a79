#pragma once
// A player of the real game on the headless driver, for the journey tests: one start of the
// program on a save file, moved by taps and drags on what the screen shows, playing levels with
// the greedy bot as a person would, after the board's pieces have come to rest.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/autoplay_bots.hpp"
#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Testing {

namespace journey {
namespace fs = std::filesystem;
using Json = nlohmann::json;

inline constexpr double kLongestLevel = 240;  // frame time before a level counts as stuck

// One start of the program on a save file, played through the driver's commands. Sounds and
// events are told once, by the answer after they happened: the player keeps them all.
class JourneyPlayer {
 public:
  // `now` sets the device's clock; left out, the game starts at the real time.
  JourneyPlayer(const fs::path& save, std::vector<fs::path> folders, std::uint64_t seed = 7,
                std::optional<std::chrono::system_clock::time_point> now = {},
                Engine::ImageSize size = {540, 960})
      : game_(Options(save, std::move(folders), seed, now, size)), random_(seed) {}

  Json Do(const std::string& line) {
    answer = Json::parse(game_.Execute(line));
    for (const auto& sound : answer["sounds"]) sounds.push_back(sound.get<std::string>());
    for (const auto& event : answer["events"]) events.push_back(event);
    EXPECT_TRUE(answer["errors"].empty()) << line << ": " << answer["errors"].dump();
    return answer;
  }
  Json Wait(double seconds) { return Do(fmt::format("wait {}", seconds)); }

  bool Has(const std::string& name) const { return !Button(name).is_null(); }
  Json Button(const std::string& name) const {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) return b;
    return nullptr;
  }
  // Taps the named control, then lets the screen settle.
  Json Tap(const std::string& name, double settle = 0.8) {
    const Json b = Button(name);
    if (b.is_null()) {
      ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump() << " over "
                    << answer["popups"].dump();
      return answer;
    }
    Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
    return Wait(settle);
  }
  void TapCell(int index) {
    const auto& cell = answer["board"]["cells"][index];
    Do(fmt::format("tap {} {}", cell["x"].get<int>(), cell["y"].get<int>()));
  }
  void DragCells(int from, int to) {
    const auto& a = answer["board"]["cells"][from];
    const auto& b = answer["board"]["cells"][to];
    Do(fmt::format("drag {} {} {} {}", a["x"].get<int>(), a["y"].get<int>(), b["x"].get<int>(),
                   b["y"].get<int>()));
  }

  std::string Popup() const {
    return answer["popups"].empty() ? "" : answer["popups"].back().get<std::string>();
  }
  Engine::World& World() { return game_.GetWorld(); }

  // Frames without an answer: an answer costs more than many frames under the sanitizers, and
  // what happens meanwhile is told by the next one.
  void Run(double seconds) { game_.Wait(seconds); }
  void TapQuietly(int x, int y) { game_.Tap(static_cast<float>(x), static_cast<float>(y)); }
  // The popup on top, named as the answer names it, read from the world without an answer.
  std::string TopPopup() {
    std::string top;
    for (auto* scene : game_.GetWorld().FindObjectsOfType<Core::BaseScene>())
      for (const auto& name : scene->PopupNames()) top = name.substr(name.rfind('/') + 1);
    return top;
  }
  // Plays as Play does, reading the board from the world between moves, and answers once at the
  // end: a long level costs one answer rather than hundreds.
  int PlayQuietly() {
    int moves = 0;
    for (double waited = 0; waited < kLongestLevel; waited += 0.1) {
      Run(0.1);
      const std::string popup = TopPopup();
      if (!popup.empty() && popup != "LevelGoalsPopup") break;
      auto view = App::ReadBoard(game_.GetWorld());
      if (!view || !view->ready || view->swaps.empty()) continue;
      Run(0.3);
      view = App::ReadBoard(game_.GetWorld());
      if (!view || !view->ready || view->swaps.empty()) continue;
      const auto [from, to] = App::ChooseMove(App::BotKind::Greedy, *view, random_);
      const glm::vec2 a = view->cells[static_cast<std::size_t>(from)].pixel;
      const glm::vec2 b = view->cells[static_cast<std::size_t>(to)].pixel;
      game_.Drag(a.x, a.y, b.x, b.y);
      ++moves;
    }
    Do("wait 0");
    return moves;
  }
  int Store(const std::string& key) const { return answer["store"].value(key, 0); }
  int Limit() const { return answer["board"].is_null() ? -1 : answer["board"]["limit"].get<int>(); }

  // Plays greedy moves until a popup other than the goals opens or the count of moves is made;
  // returns the moves the board took. Like a person, it waits for the pieces to come to rest.
  int Play(int most = 1000) {
    int moves = 0;
    for (double waited = 0; waited < kLongestLevel; waited += 0.1) {
      Wait(0.1);
      const std::string popup = Popup();
      if (!popup.empty() && popup != "LevelGoalsPopup") break;
      if (moves == most) break;
      if (!Ready()) continue;
      Wait(0.3);
      auto view = App::ReadBoard(game_.GetWorld());
      if (!view || !view->ready || view->swaps.empty()) continue;
      const auto [from, to] = App::ChooseMove(App::BotKind::Greedy, *view, random_);
      const int before = Limit();
      DragCells(from, to);
      if (Limit() < before) ++moves;
    }
    return moves;
  }
  bool Ready() const { return !answer["board"].is_null() && answer["board"]["ready"].get<bool>(); }
  // Waits until the board takes moves, after the goals and the pre-level bonuses.
  void WaitReady() {
    for (double waited = 0; waited < 20 && !Ready(); waited += 0.1) Wait(0.1);
    EXPECT_TRUE(Ready());
  }
  // From the home screen, as the game opens on it, through the pre-level popup into the next
  // level, its goals still showing.
  void EnterNextLevel() {
    Wait(2.5);
    ASSERT_EQ(answer["state"], "levels");
    Tap("Play", 1);
    ASSERT_EQ(Popup(), "StartLevelPopup");
    Tap("Play", 3);
    ASSERT_EQ(answer["state"], "gameplay");
  }
  // Plays until the level ends or more moves are sold, and waits for the popup to show whole.
  void PlayToEnd() {
    Play();
    Wait(1.5);
  }

  // Pictures the screen; every label on it fits.
  void Look(const std::string& name) {
    const std::string file = ::testing::TempDir() + "journey_" + name + ".png";
    Do("shot " + file);
    EXPECT_TRUE(fs::exists(file)) << name;
    for (const auto& text : answer["texts"])
      EXPECT_FALSE(text["clipped"].get<bool>()) << name << ": \"" << text["text"] << "\" clipped";
  }

  // The events sent since the last call, and the sounds played.
  std::vector<Json> TakeEvents() { return std::exchange(events, {}); }
  std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

  Json answer;
  std::vector<std::string> sounds;
  std::vector<Json> events;

 private:
  static App::DriverOptions Options(const fs::path& save, std::vector<fs::path> folders,
                                    std::uint64_t seed,
                                    std::optional<std::chrono::system_clock::time_point> now,
                                    Engine::ImageSize size) {
    App::DriverOptions options;
    options.seed = seed;
    options.now = now;
    options.saveFile = save;
    options.size = size;
    folders.push_back(LUMIRADEL_JOURNEY_LEVELS_DIR);
    folders.push_back(LUMIRADEL_RESOURCES_DIR);
    options.resourceFolders = std::move(folders);
    return options;
  }

  App::HeadlessGame game_;
  std::mt19937_64 random_;
};

}  // namespace journey

using journey::JourneyPlayer;

}  // namespace Palvenor::Testing
