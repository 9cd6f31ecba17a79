#pragma once
// Developer cheats: a level-skip panel and a button that completes the level being played. They
// are built into every game but reach the screens only through the cheat templates, which the
// program registers only when it was built for developers (see DeveloperCheatsBuilt). The
// panel also hides itself at its first frame, so even a panel placed by mistake stays unseen.

#include <string_view>

#include "engine/scene/component.hpp"

namespace Palvenor::Game {

// The cheats' templates. The level-play screen shows the win button where its template exists.
inline constexpr std::string_view kLevelSkipPanelTemplate = "Cheats/LevelSkipPanel";
inline constexpr std::string_view kWinButtonTemplate = "Cheats/WinButton";

// The level map, as the level cheat needs it: it refreshes its buttons from "next_level".
class ILevelMap {
 public:
  virtual ~ILevelMap() = default;
  virtual void UpdateLevelButtons() = 0;
};

// The level-play screen, as the win cheat needs it: it marks every goal of the level being
// played complete against the board's game state, so the next end-of-level check wins.
class ILevelPlayCheats {
 public:
  virtual ~ILevelPlayCheats() = default;
  virtual void CompleteAllGoals() = 0;
};

class ProgressCheatHelper final : public Engine::Component {
  LUMI_COMPONENT(ProgressCheatHelper)
 public:
  // Moves "next_level" by step and has the level map of the current scene show it.
  void ChangeCurrentLevel(int step);

 protected:
  void Start() override;
};

class WinCheatButton final : public Engine::Component {
  LUMI_COMPONENT(WinCheatButton)
 public:
  Engine::Ref<Engine::GameObject> winButton;  // kept for the template; the cheat does not use it
  void WinGame();
};

// Whether this program was built with the developer cheats switched on.
constexpr bool DeveloperCheatsBuilt() {
#ifdef LUMIRADEL_DEVELOPER_CHEATS
  return true;
#else
  return false;
#endif
}

}  // namespace Palvenor::Game
