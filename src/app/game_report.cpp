#include "app/game_report.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"

namespace Palvenor::App {
namespace {

// A popup's backdrop takes taps too, but it is not a control the player aims at.
constexpr std::string_view kBackdropName = "Panel";

nlohmann::ordered_json Buttons(Engine::World& world) {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  auto* events = world.GetSystem<Engine::EventSystem>();
  if (!events) return buttons;
  for (const auto& control : events->ReachableControls()) {
    if (control.name == kBackdropName) continue;
    buttons.push_back({{"name", control.name},
                       {"x", static_cast<int>(std::lround(control.pixel.x))},
                       {"y", static_cast<int>(std::lround(control.pixel.y))}});
  }
  return buttons;
}

}  // namespace

void ReportGame(Engine::World& world, nlohmann::ordered_json& answer) {
  answer["state"] = "boot";
  answer["popups"] = nlohmann::ordered_json::array();
  answer["buttons"] = Buttons(world);
  answer["texts"] = nlohmann::ordered_json::array();
  answer["board"] = nullptr;
  answer["events"] = nlohmann::ordered_json::array();
  (void)world;
}

}  // namespace Palvenor::App
