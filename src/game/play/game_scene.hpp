#pragma once
// The level-play screen's controller: it starts and restarts the selected level, passes the
// frame's touch to the board while play is on and no popup is open, arms and disarms booster
// mode with its dark overlay, decides after every settled turn whether the level is won, lost
// or out of moves, and opens the end-of-level popups. It lives on the "CoreGameplay" root from
// level to level.

#include <string>
#include <string_view>

#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "game/board/board_views.hpp"
#include "game/board/game_board.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/play/compliment_text.hpp"
#include "game/play/game_ui.hpp"

namespace Palvenor::Game {

// What a win stores for a level: the stars shown, and the best stars stored before and after.
struct StarsResult {
  int shown = 0;
  int previous = 0;
  int stored = 0;
};
// Scores the level against its thresholds and keeps the best stars and score in the store.
StarsResult StoreLevelResult(const Common::Level& level, int score);

class GameScene : public Core::BaseScene, public Common::IBoardScreen, public ILevelPlayCheats {
  LUMI_COMPONENT(GameScene)
 public:
  static constexpr const char* kLevelGoalsPopup = "Popups/LevelGoalsPopup";
  static constexpr const char* kWinPopup = "Popups/WinPopup";
  static constexpr const char* kLosePopup = "Popups/LosePopup";
  static constexpr const char* kNoMovesOrTimePopup = "Popups/NoMovesOrTimePopup";
  static constexpr const char* kInGameSettingsPopup = "Popups/InGameSettingsPopup";
  static constexpr const char* kBonusRushProgressPopup = "Popups/BonusRushProgressPopup";
  static constexpr double kGoalsShowSeconds = 1.6;
  static constexpr double kEndPopupDelaySeconds = 0.35;
  static constexpr float kOverlayFadeInSeconds = 0.4f;
  static constexpr float kOverlayFadeOutSeconds = 0.2f;

  Engine::Ref<Common::GameBoard> gameBoard;
  Engine::Ref<GameUi> gameUi;
  // The HUD's canvas, under the one that holds the popups; the praise banners show on it. Without
  // it they show on the popups' canvas.
  Engine::Ref<Engine::Canvas> hudCanvas;
  Engine::Ref<Common::FxPool> fxPool;
  bool adsExtraMovesUsed = false;
  int extraMovesUsedIndex = 0;
  // The dark overlay and its prompt while a booster waits for its target; each carries a
  // canvas group.
  Engine::Ref<Engine::Image> ingameBoosterPanel;
  Engine::Ref<Engine::Text> ingameBoosterText;
  bool gameStarted = false;
  bool gameFinished = false;
  bool boosterMode = false;
  Common::ViewRef<Common::IBoosterButton> currentBoosterButton;
  Engine::Tween ingameBoosterBgTweenId;

  // The level being played: the board's own, taken after every load or reset.
  Common::Level& level() const { return gameBoard->level; }

  Engine::Task<> StartCoreGameplay();
  Engine::Task<> RestartGame();
  void StartGame();
  void EndGame();
  void Continue(int extraCount);
  // Marks every goal of the level complete; the next end-of-level check wins it.
  void CompleteAllGoals() override;
  Engine::Task<> CheckEndGame(int bonusRushCount) override;
  Engine::Task<> OpenWinPopup() override;
  Engine::Task<> OpenLosePopup();
  void OnPauseButtonPressed();
  template <class C>
  void EnableBoosterMode(C& button) {
    currentBoosterButton = button;
    ArmBooster();
  }
  void DisableBoosterMode() override;
  bool BoosterMode() const { return boosterMode; }
  bool IsBoosterMode() const override { return boosterMode; }
  Engine::Task<> OpenPopup(std::string popupName) override;
  void ShowComplimentText(ComplimentType type);

  // How long a cascade must run for a banner, and which banner it earns; none below Good.
  static constexpr int kGoodCascade = 3;
  static constexpr int kSuperCascade = 5;
  static constexpr int kYummyCascade = 7;
  // Where this frame's touch goes: nowhere before the start, after the end or under a popup.
  enum class InputRoute { None, Board, Booster, SwitchBooster };
  InputRoute Route() const;

  // Praises the cascade the last move set off, when it ran long enough.
  void PraiseCascade(int cascades);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ArmBooster();
  // A new run, or leaving the level, starts from a clear screen: no armed booster, no overlay
  // and no popup of the run before.
  void ClearLevelScreen();
  void RouteInput();
  void SetOverlayAlpha(float alpha);
  void SetOverlayBlocking(bool blocks);
  void FadeInInGameBoosterOverlay();
  void FadeOutInGameBoosterOverlay();
  Engine::Task<> OpenWinPopupAsync();
  // A level file the game cannot play: the error is logged and the player is told so over the
  // map; nothing of the level has started, so nothing is spent.
  Engine::Task<> LeaveBrokenLevel(std::string message);
  Engine::Task<> OpenWinPopupInternal();
  Engine::Task<> OpenNoMovesOrTimePopupAsync(int bonusRushCount);
  Engine::Task<> OpenNoMovesOrTimePopup(int bonusRushCount);
  void AdvanceFrontier();
  void EndTutorials();

  bool poolsInitialized_ = false;
};

}  // namespace Palvenor::Game
