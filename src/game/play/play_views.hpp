#pragma once
// What the level-play screen asks of the popups it opens by name: the goals popup shows the
// level's goals, the win and lose popups show the level, score and goals, the win popup its
// stars, the out-of-moves popup takes the run's bonus-rush points and the screen, and the bonus
// rush's after-win popup shows the points this level earned before the win popup. A popup
// implements the views it answers to; the screen configures whatever the opened one offers.

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Game {

namespace Common {
struct Level;
}
class GameScene;

class ILevelGoalsView {
 public:
  virtual ~ILevelGoalsView() = default;
  virtual void SetGoals(const Common::Level& level) = 0;
};

class IEndGameView {
 public:
  virtual ~IEndGameView() = default;
  virtual void SetLevel(int level) = 0;
  virtual void SetScore(int score) = 0;
  // Copies the HUD's goal widgets from the group and marks each one reached or missed.
  virtual void SetGoals(Engine::GameObject& goalGroup) = 0;
};

class IWinView {
 public:
  virtual ~IWinView() = default;
  virtual void SetStars(int stars) = 0;
};

class INoMovesView {
 public:
  virtual ~INoMovesView() = default;
  virtual void SetBonusRushCount(int bonusRushCount) = 0;
  virtual void SetGameScene(GameScene& scene) = 0;
};

class IBonusRushProgressView {
 public:
  virtual ~IBonusRushProgressView() = default;
  // Animates the earned points onto the rush's scale and closes the popup; done a moment after
  // the close began, while the popup still fades out.
  virtual Engine::Task<> ShowEarningAnimations() = 0;
};

}  // namespace Palvenor::Game
