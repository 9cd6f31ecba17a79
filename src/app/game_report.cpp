#include "app/game_report.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace Palvenor::App {

void ReportGame(Engine::World& world, nlohmann::ordered_json& answer) {
  answer["state"] = "boot";
  answer["popups"] = nlohmann::ordered_json::array();
  answer["buttons"] = nlohmann::ordered_json::array();
  answer["texts"] = nlohmann::ordered_json::array();
  answer["board"] = nullptr;
  answer["events"] = nlohmann::ordered_json::array();
  (void)world;
}

}  // namespace Palvenor::App
