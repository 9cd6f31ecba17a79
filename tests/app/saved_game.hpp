#pragma once
// The real game on the headless driver over a save file of its own: the file's progress, when an
// earlier game left one, else the given start, with the given keys written over it. Commands go
// through the driver's command lines; controls are tapped by name.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/core/world.hpp"

namespace Palvenor::Testing {

class SavedGame {
 public:
  using json = nlohmann::json;

  // Writes the save and starts the game, which then runs three seconds.
  SavedGame(std::filesystem::path saveFile, json start, const json& save,
            App::DriverOptions options)
      : path_(std::move(saveFile)) {
    if (std::ifstream in(path_); in) start = json::parse(in);
    start.update(save);
    std::ofstream(path_) << start.dump();
    options.saveFile = path_;
    game_ = std::make_unique<App::HeadlessGame>(std::move(options));
    Do("wait 3");
  }

  json Do(const std::string& line) { return answer = json::parse(game_->Execute(line)); }
  // Taps the first control of that name on screen; false when there is none.
  bool Tap(const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        return true;
      }
    return false;
  }
  std::vector<std::string> Buttons() const {
    std::vector<std::string> names;
    for (const auto& b : answer["buttons"]) names.push_back(b["name"]);
    return names;
  }
  bool HasText(const std::string& text) const {
    for (const auto& t : answer["texts"])
      if (t["text"] == text) return true;
    return false;
  }
  json Store() const { return answer["store"]; }
  Engine::World& World() { return game_->GetWorld(); }
  // The driver itself, for input finer than its commands, such as a press held over frames.
  App::HeadlessGame& Driver() { return *game_; }

  // The driver's answer to the last command.
  json answer;

 private:
  std::filesystem::path path_;
  std::unique_ptr<App::HeadlessGame> game_;
};

}  // namespace Palvenor::Testing
