#pragma once
// Shown while the board reshuffles a board that offers no move: "Regenerating level" with dots
// that count up, one every tenth of a second; it closes itself after three quarters of a second,
// whatever the board does meanwhile.

#include "engine/task/task.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Game {

class RegenLevelPopup final : public Core::Popup {
  LUMI_COMPONENT(RegenLevelPopup)
 public:
  static constexpr const char* kTemplate = "Popups/RegenLevelPopup";
  static constexpr int kRounds = 100;
  static constexpr double kDotSeconds = 0.1;
  static constexpr double kShowSeconds = 0.75;

  Engine::Ref<Engine::Text> text;

  // Runs until the token fires, or for kRounds rounds of one, two and three dots.
  Engine::Task<> AnimateText(Engine::CancellationToken token);
  Engine::Task<> AutoKill();

 protected:
  void Start() override;
};

void RegisterRegenLevelPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
