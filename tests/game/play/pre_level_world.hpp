#pragma once
// A menu-like screen for the pre-level popups: the app manager, a scene whose canvas the popups
// open on, the real bonus shop, and taps that reach a button as a finger's would.

#include <string>

#include "../support/game_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Testing {

class PreLevelTestScene : public Core::BaseScene {
  LUMI_COMPONENT(PreLevelTestScene)
};

// As the shipped configuration has it.
inline constexpr int kBonusesOpenLevel = 15;

inline nlohmann::json PreLevelConfiguration() {
  auto config = PlayableConfiguration();
  config["bonusesTutorialLevel"] = kBonusesOpenLevel;
  config["ingameBonusAmount"] = {{"Line", 3}, {"Bomb", 2}, {"ColorBomb", 1}};
  config["ingameBonusCost"] = {{"Line", 400}, {"Bomb", 500}, {"ColorBomb", 700}};
  return config;
}

struct PreLevelWorld {
  GameWorld w{PreLevelConfiguration()};
  Common::PuzzleMatchManager& app = w.StartManager();
  PreLevelTestScene* scene = nullptr;

  PreLevelWorld() {
    auto& canvas = w.world.CreateObject("Canvas");
    canvas.GetTransform().MakeRect();
    scene = &w.world.CreateObject("Scene").AddComponent<PreLevelTestScene>();
    scene->canvas = canvas.AddComponent<Engine::Canvas>();
    Popups::RegisterBuyBonusPopupTemplate(w.world);
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, 20);
    // The popup's own tutorials have been seen; their tests clear these.
    Engine::Prefs().SetInt("Bonuses_Tutorial_Completed", 1);
    Engine::Prefs().SetInt("WinStreak_Tutorial_Completed", 1);
    w.Step();
  }

  static void Own(Common::BonusType type, int count) {
    Engine::Prefs().SetInt(Common::PlayerKeys::BonusCount(type), count);
  }
  static int Owned(Common::BonusType type) {
    return Common::PuzzleMatchManager::GetBonusesCount(type);
  }
  bool Selected(Common::BonusType type) const {
    return app.bonusSelection[static_cast<std::size_t>(type)];
  }
  void Wait(double seconds) { w.Step(static_cast<int>(seconds / GameWorld::kFrame + 0.5)); }
  // A tap: the button takes it as a finger's click, and the frames after it run.
  void Tap(Engine::Component& control, double settle = 0.05) {
    auto* button = control.GetGameObject().GetComponent<Core::AnimatedButton>();
    if (!button) throw std::logic_error("no button there");
    Engine::PointerEvent click;
    button->OnPointerClick(click);
    Wait(settle);
  }
  Core::AnimatedButton& Child(Engine::Component& popup, std::string_view path) {
    auto* child = popup.GetGameObject().FindChild(path);
    auto* button = child ? child->GetComponent<Core::AnimatedButton>() : nullptr;
    if (!button) throw std::logic_error("no such button: " + std::string(path));
    return *button;
  }
  // The popup of that kind on top of the scene, if any.
  template <class T>
  T* Shown() const {
    if (scene->OpenPopups().empty()) return nullptr;
    auto& top = scene->OpenPopups().back().popup;
    return top ? top->GetComponentInChildren<T>() : nullptr;
  }
  template <class T>
  Engine::Ref<T> Open(const char* name) {
    auto opening = scene->OpenPopupAsync<T>(name);
    Wait(0.2);
    if (!opening.IsDone()) throw std::logic_error(std::string(name) + " did not open");
    return opening.Result();
  }
};

}  // namespace Palvenor::Game::Testing
