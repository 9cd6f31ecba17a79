#pragma once
// The popup of a lost level: the level, the score and the goals marked, the pre-level bonuses to
// take into the replay, and the win streak that has just ended. Opening it ends the streak and
// drops the level's bonus-rush points; it replays the level or goes back to the map.

#include <vector>

#include "game/play/popups/end_game_popup.hpp"

namespace Palvenor::Game::Popups {

class LosePopup final : public EndGamePopup {
  LUMI_COMPONENT(LosePopup)
 public:
  static constexpr const char* kTemplate = "Popups/LosePopup";
  static constexpr std::string_view kLocation = "OutOfMoves";

  // The pre-level bonus toggles offered for the replay; each opens its purchase on this screen.
  std::vector<Engine::Ref<Engine::GameObject>> bonusSelectionButtons;
  // The empty win-streak display, shown once the player has reached the streak's first level.
  Engine::Ref<Engine::GameObject> emptyWinStreak;

  void OnRepeatButtonPressed();
  void CloseButtonPressed();
  void Close() override;

 protected:
  void Start() override;
};

void RegisterLosePopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
