#include "app/game_report.hpp"

#include "app/board_view.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/utf8.hpp"
#include "engine/ui/text.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/state_manager.hpp"

namespace Palvenor::App {
namespace {

// A popup's backdrop takes taps too, but it is not a control the player aims at.
constexpr std::string_view kBackdropName = Core::BaseScene::kBackdropName;
// Before the state switcher exists the game is still booting.
constexpr const char* kBootState = "boot";

std::string State() {
  auto* switcher = Game::StateManager::Instance.TryGet();
  if (!switcher) return kBootState;
  // Under the overlay, between the old screen going off and the new one coming on, the game is
  // already where it is going.
  if (const auto* showing = switcher->ShowingState()) return showing->name;
  return switcher->SwitchingTo().empty() ? kBootState : switcher->SwitchingTo();
}

// By the popup's name without its folder ("WinPopup" for "Popups/WinPopup").
nlohmann::ordered_json Popups(Engine::World& world) {
  nlohmann::ordered_json popups = nlohmann::ordered_json::array();
  for (auto* scene : world.FindObjectsOfType<Core::BaseScene>())
    for (const auto& name : scene->PopupNames()) popups.push_back(name.substr(name.rfind('/') + 1));
  return popups;
}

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

// Every label the player can see, without its colour tags.
nlohmann::ordered_json Texts(Engine::World& world) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  Engine::StyledText styled;
  for (Engine::Text* label : world.FindObjectsOfType<Engine::Text>()) {
    if (!label->Enabled() || label->color.a <= 0 || label->GetText().empty() || !label->IsShown())
      continue;
    styled.Parse(label->GetText(), label->Style().richText);
    std::string plain;
    for (char32_t c : styled.chars) Engine::AppendCodepoint(plain, c);
    texts.push_back({{"text", plain}, {"clipped", label->IsClipped()}});
  }
  return texts;
}

}  // namespace

void ReportGame(Engine::World& world, nlohmann::ordered_json& answer) {
  answer["state"] = State();
  answer["popups"] = Popups(world);
  answer["buttons"] = Buttons(world);
  answer["texts"] = Texts(world);
  if (auto board = ReadBoard(world))
    answer["board"] = BoardJson(*board);
  else
    answer["board"] = nullptr;
}

}  // namespace Palvenor::App
