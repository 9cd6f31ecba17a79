#pragma once
// What the board asks of the screens above it: the level-play screen that checks the end of a
// level and keeps booster mode, the HUD that shows the limit, score and goals, the booster bar
// and the tutorials. The screens implement these as components; the board holds them by handle
// and calls nothing while a view is not there.

#include <string>

#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/model/board_enumerations.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Common {

struct GameState;
struct Level;

// The level-play screen.
class IBoardScreen {
 public:
  virtual ~IBoardScreen() = default;
  // The end check after every settled turn; harmless when repeated.
  virtual Engine::Task<> CheckEndGame(int bonusRushCount) = 0;
  virtual Engine::Task<> OpenWinPopup() = 0;
  // A booster button was pressed and the next tap applies it.
  virtual bool IsBoosterMode() const = 0;
  virtual void DisableBoosterMode() = 0;
  // Opens the named popup over the dark backdrop; the task completes once it is on screen, and
  // nothing waits for it to close.
  virtual Engine::Task<> OpenPopup(std::string popupName) = 0;
};

// The in-level HUD.
class IBoardHud {
 public:
  virtual ~IBoardHud() = default;
  virtual void SetLimitType(LimitType limitType) = 0;
  virtual void SetLimit(int limit) = 0;
  virtual void SetLevel(int level) = 0;
  virtual void SetScore(int score) = 0;
  // One goal widget for each goal but the score goal; reset says the level starts afresh.
  virtual void SetGoals(const Level& level, bool reset) = 0;
  virtual void InitializeProgressBar(int score1, int score2, int score3) = 0;
  virtual void SetProgressBar(int score) = 0;
  virtual void UpdateGoals(const GameState& state) = 0;
  // The goal panel, where items that count towards a goal fly to.
  virtual Engine::GameObject* GoalGroup() = 0;
  // A board step raised the amount of the level's goals for an element: their widgets take the
  // new amount as their target and show again what is left, reached or not.
  virtual void RetargetElementGoals(ElementType /*element*/, const GameState& /*state*/) {}
};

// A booster button of the booster bar: the board reads its kind and shows the new count on it
// after a use.
class IBoosterButton {
 public:
  virtual ~IBoosterButton() = default;
  virtual BoosterType GetBoosterType() const = 0;
  // 0 shows the "more" badge instead of a count.
  virtual void UpdateAmount(int amount) = 0;
};

// The in-level booster bar.
class IBoardBoosterBar {
 public:
  virtual ~IBoardBoosterBar() = default;
  // Shows the buttons of the boosters open at the selected level, with their counts.
  virtual void SetData(const Level& level) = 0;
};

// The tutorials of the level-play screen.
class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  // Runs the first tutorial that is active for the selected level to its end; completes at once
  // when none is.
  virtual Engine::Task<> StartTutorials() = 0;
  // The level is won or lost: a tutorial still waiting on the player leaves the screen, not
  // completed.
  virtual void EndTutorials() = 0;
};

// The hint label that explains a bomb gem the first few times one is about to go off; the board
// finds it in the scene by this type.
class IBombHint {
 public:
  virtual ~IBombHint() = default;
  // Shows the label for its display time; the caller goes on at once.
  virtual Engine::Task<> Show() = 0;
};

// A handle to the component that implements a view; empty, or gone, gives none.
template <class View>
class ViewRef {
 public:
  ViewRef() = default;
  template <class C>
    requires std::derived_from<C, Engine::Component> && std::derived_from<C, View>
  ViewRef(C& component) : component_(&component) {}

  View* Get() const { return dynamic_cast<View*>(component_.TryGet()); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Engine::Ref<Engine::Component> component_;
};

}  // namespace Palvenor::Game::Common
