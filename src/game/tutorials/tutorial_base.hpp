#pragma once
// The base of every in-level tutorial: a key under which its completion is stored, the level it
// runs on and its table of steps (tutorial_steps.hpp), which it runs one after another while the
// board is in tutorial mode. A tutorial is a class that names its steps; everything the steps do
// is written here once.
//
// Leaving or restarting the level ends a running tutorial at once and takes back all it showed
// and raised; the next start of its level runs it afresh.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/reactive.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/raised_control.hpp"
#include "game/tutorials/tutorial_steps.hpp"

namespace Palvenor::Game::Tutorials {

class TutorialManager;

class TutorialBase : public Engine::Component {
 public:
  // Completion is the store's key kKeyPrefix + TutorialKey holding kCompletedValue.
  static constexpr std::string_view kKeyPrefix = "Tutorial_";
  static constexpr std::string_view kCompletedValue = "completed";
  static constexpr int kButtonSortingOrder = 11;
  static constexpr double kHandTravelSeconds = 0.7;
  static constexpr double kHandCycleSeconds = 1;
  static constexpr double kPauseSeconds = 0.2;

  // Set in the scene; the key is the class name.
  std::string TutorialKey;
  int TutorialLevel = 0;

  // The steps in the order they run, made anew at every call.
  virtual std::vector<TutorialStep> Steps() const = 0;
  // Not completed, and its level is the selected one.
  virtual bool IsActive() const;

  Engine::Task<> Run(TutorialManager& manager);
  bool IsRunning() const { return running_; }
  // The level is over while the run still waits on the player: the run ends there, its props
  // leave the screen and it is not completed, so it runs again at the level's next start.
  void EndRun();
  void SetCompleted() const;
  bool IsCompleted() const;
  std::string StoreKey() const;

  // The board reported a move.
  void OnTurn() { moveMade = true; }
  // The index into a step's five texts for the device's language.
  static SystemLanguage GetLanguage();

  // A step's state, kept for the steps that follow in the same run.
  bool moveMade = false;
  double stepStartTime = 0;
  // The objects the current step raised.
  std::vector<Engine::Ref<Engine::GameObject>> gems;

 private:
  // A renderer lifted above the cover and what gives it back: its layer, and an order, or the
  // amount to add back when the lift is undone by subtracting.
  struct Lifted {
    Engine::Ref<Engine::Renderer2D> renderer;
    std::string layer;
    int order = 0;
    bool subtract = false;
  };
  using ManagerRef = Engine::Ref<TutorialManager>;

  Engine::Task<> Process(ManagerRef manager);
  Engine::Task<> RunStep(ManagerRef manager, TutorialStep step);
  Engine::Task<> RunSwap(ManagerRef manager, SwapStep step);
  Engine::Task<> RunExplanation(ManagerRef manager, ExplanationStep step);
  Engine::Task<> RunPause(ManagerRef manager);
  Engine::Task<> RunBoosterButton(ManagerRef manager, BoosterButtonStep step);
  Engine::Task<> RunBoosterTarget(ManagerRef manager, BoosterTargetStep step);

  void SetText(TutorialManager& manager, const StepText& text);
  void DisableText(TutorialManager& manager, TextPosition at);
  static std::array<Engine::GameObject*, kTextPositions> TextLabels(TutorialManager& manager);

  void RaiseAll(TutorialManager& manager, const std::vector<Raise>& raised);
  void RaisePiece(Engine::GameObject& piece, RaiseScope scope, int order, bool pulse,
                  const std::string& layer);
  void RaiseShifted(Engine::GameObject& object, int by, bool subtract, const std::string& layer);
  void RaiseElement(Engine::GameObject& element, int order, int restoreOrder,
                    const std::string& layer);
  void RaiseGoalPanel(TutorialManager& manager);
  void ApplyEnd(TutorialManager& manager, const std::vector<EndItem>& end, TextPosition textAt);
  void ResetRaisedPieces(bool pulse);
  void LowerRaisedElements();
  void DropGoalPanelCanvas();
  void DestroyButtonCanvas();
  void AttachTurnHandler(TutorialManager& manager);
  // Takes back everything a run left shown or raised; the run's end, whatever ended it.
  void Tidy(TutorialManager& manager);

  // The hand at a cell's piece, or the cell itself when it is empty.
  glm::vec2 CellPoint(TutorialManager& manager, Cell cell) const;
  void PlaceHand(TutorialManager& manager, glm::vec2 at, std::optional<float> rotation);

  std::vector<Lifted> pieceRenderers_;
  std::vector<Lifted> elementRenderers_;
  std::vector<Engine::Ref<Engine::GameObject>> liftedBlocks_;
  Core::RaisedControl goalCanvas_;
  // The level's pill sits over the goal panel's top edge and rises with it.
  Core::RaisedControl levelPillCanvas_;
  Core::RaisedControl buttonCanvas_;
  float originalRotation_ = 0;
  bool rotationSaved_ = false;
  // The hand's rotation when the run began, given back when it ends however it ends.
  float restRotation_ = 0;
  Engine::Subscription turnHandler_;
  bool running_ = false;
  int runs_ = 0;
  // Ends the run's waits; linked to the level's lifetime.
  std::shared_ptr<Engine::CancellationSource> runStop_;
};

}  // namespace Palvenor::Game::Tutorials
