#pragma once
// The hint: when the player has not moved for a while, the pieces of one possible move pulse.
// Every time the board recomputes its possible moves it publishes the lines they would make;
// each publication clears the hint on screen and starts the wait again. Two special pieces side
// by side, then a colour bomb beside a gem, are hinted before any line. While a tutorial runs the
// hint stays silent.

#include <optional>

#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game {

class GameplaySuggestions final : public Engine::Component {
  LUMI_COMPONENT(GameplaySuggestions)
 public:
  GameplaySuggestions() = default;
  GameplaySuggestions(const GameplaySuggestions&) = delete;

  // How long the board rests before the hint shows.
  static constexpr double kWaitSeconds = 8;

  // The board it serves; set when the level-play root is made.
  Engine::Ref<Common::GameBoard> gameBoard;

  // Waits, then has the next frame show the hint, unless cancelled or a tutorial runs.
  Engine::Task<> ShowSuggestionAsync(Common::HintGroups swaps,
                                     Engine::CancellationToken cancellationToken);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSwapAvailablesChanged(const Common::HintGroups& swaps);
  void ShowSuggestion(const Common::HintGroups& swaps, const Engine::CancellationToken& token);
  bool IsTutorialMode() const;

  // The pieces now showing the hint.
  Common::TileList _suggestions;
  // Cancels the wait of the hint last scheduled.
  std::optional<Engine::CancellationSource> _cancellationTokenSource;
  Engine::Subscription subscription_;
};

}  // namespace Palvenor::Game
