#pragma once
// The level-play screen's tutorials: the list of in-level tutorials, in priority order, and the
// props they share (the dark cover, three text labels and the pointing hand). The board awaits
// StartTutorials as play begins; it runs the first tutorial that is active for the selected
// level to its end.

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/board/board_views.hpp"
#include "game/board/game_board.hpp"
#include "game/play/game_ui.hpp"

namespace Palvenor::Game::Tutorials {

class TutorialBase;

class TutorialManager final : public Engine::Component, public Common::ITutorialManager {
  LUMI_COMPONENT(TutorialManager)
 public:
  // Set in the scene.
  std::vector<Engine::Ref<TutorialBase>> Tutorials;
  // One veil over the whole screen, the HUD and the booster row included; its sprite renderer's
  // sorting order is the base of every raise.
  Engine::Ref<Engine::GameObject> GameFieldCover;
  Engine::Ref<Common::GameBoard> Board;
  Engine::Ref<GameUi> gameUi;
  Engine::Ref<Engine::GameObject> TextTop;
  Engine::Ref<Engine::GameObject> MiddleBottom;
  Engine::Ref<Engine::GameObject> MiddleCenter;
  // The hand's pivot; its picture hangs below it with the fingertip a little under half a cell
  // away, so that unrotated it points down.
  Engine::Ref<Engine::GameObject> Handle;

  Engine::Task<> StartTutorials() override;
  void EndTutorials() override;

  // The tutorial running now, if any.
  TutorialBase* Running() const;

  void ShowCover(bool shown);
  bool CoverShown() const;
  // The cover's sorting order, and its layer, onto which raised renderers move.
  int CoverBase() const;
  std::string CoverLayer() const;
  // The hand's size follows the board's cells; its picture is drawn one cell wide.
  void FitHand();

 protected:
  void OnEnable() override;
};

}  // namespace Palvenor::Game::Tutorials
