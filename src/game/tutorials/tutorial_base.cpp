/*
 * Runs a tutorial's table as a coroutine: Process takes the steps one by one, RunStep picks the
 * routine for the step's type, and that routine shows cover, texts, raised pieces and hand until
 * the player acts or time runs out. What a raise changes is recorded in lists on the tutorial, and
 * the step's end items or Tidy restore it from there. The waits hang on one cancellation source
 * linked to the level, so leaving the level or EndRun stops the run wherever it is. A run counter
 * keeps the clean-up of an old run away from a newer one.
 */
#include "game/tutorials/tutorial_base.hpp"

#include <algorithm>
#include <exception>

#include "engine/anim/animator.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/world_text.hpp"
#include "engine/store/key_value_store.hpp"
#include "engine/ui/text.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/tile.hpp"
#include "game/play/booster_bar.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::Game::Tutorials {
namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;

// The hand bobs this many cells above a booster button, and one cell above a booster's target.
constexpr float kOverButtonFrom = 2;
// These factors are multiplied by the tile height: with tiles 0.5 high the hand starts 1.0 above
// the button and stops 0.5 above it.
constexpr float kOverButtonTo = 1;
constexpr float kOverTarget = 1;

// Main gives at most one renderer, Own those on the object itself, and All leaves the switch to
// search the children too. An empty result just means that nothing is raised.
std::vector<SpriteRenderer*> RenderersOf(GameObject& object, RaiseScope scope) {
  switch (scope) {
    case RaiseScope::Main:
      if (auto* main = object.GetComponent<SpriteRenderer>()) return {main};
      return {};
    case RaiseScope::Own: {
      std::vector<SpriteRenderer*> own;
      for (const auto& component : object.Components())
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get());
            sprite && sprite->IsAlive())
          own.push_back(sprite);
      return own;
    }
    case RaiseScope::All:
      break;
  }
  return object.GetComponentsInChildren<SpriteRenderer>(true);
}

void Trigger(GameObject& object, std::string_view trigger) {
  if (auto* animator = object.GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// The mere presence of the key counts as completed, whatever its value. Without a match manager no
// level is known, so the tutorial is inactive.
bool TutorialBase::IsActive() const {
  const auto* manager = Common::PuzzleMatchManager::instance.TryGet();
  return !Engine::Prefs().HasKey(StoreKey()) && manager &&
         TutorialLevel == manager->lastSelectedLevel;
}

std::string TutorialBase::StoreKey() const {
  return std::string(kKeyPrefix) + TutorialKey;
}

void TutorialBase::SetCompleted() const {
  Engine::Prefs().SetString(StoreKey(), kCompletedValue);
}

bool TutorialBase::IsCompleted() const {
  return Engine::Prefs().HasKey(StoreKey());
}

SystemLanguage TutorialBase::GetLanguage() {
  return TranslatedText::GetLanguage();
}

// The reference becomes a Ref before the first wait, so that the run can check after its waits
// whether the manager still exists.
Engine::Task<> TutorialBase::Run(TutorialManager& manager) {
  co_await Process(Engine::Ref<TutorialManager>(&manager));
}

Engine::Task<> TutorialBase::Process(Engine::Ref<TutorialManager> manager) {
  Common::GameBoard& board = *manager->Board;
  // A new source for each run: cancelling it ends this run alone, while the board's level token,
  // linked in, ends it together with the level.
  runStop_ = std::make_shared<Engine::CancellationSource>(
      Engine::CancellationSource::Linked({board.LevelToken()}));
  const Engine::CancellationToken token = runStop_->Token();
  // A run starts from a clean state, whatever an earlier run of this level left behind.
  const int run = ++runs_;
  running_ = true;
  moveMade = false;
  // A step may turn the hand; the next tutorial finds it at rest again.
  if (auto* hand = manager->Handle.TryGet()) restRotation_ = hand->GetTransform().LocalRotation();
  board.IsTutorialMode = true;
  // Leaving, restarting or ending the level takes the props back at once, before anything new
  // starts.
  const auto tidy = token.Register([this, manager, run] {
    // A callback left from run 1 that fires while run 2 is going finds runs_ at 2 and leaves the
    // newer run's props alone.
    if (run == runs_ && manager) Tidy(*manager);
  });
  // The steps come off in table order.
  std::vector<TutorialStep> stack = Steps();
  // Steps are taken from the back, so a table A, B, C is turned into C, B, A and A comes off
  // first.
  std::reverse(stack.begin(), stack.end());
  // The exception is held back so that Tidy runs before the caller sees it.
  std::exception_ptr failure;
  try {
    while (!stack.empty()) {
      TutorialStep step = std::move(stack.back());
      stack.pop_back();
      co_await RunStep(manager, std::move(step));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // After a cancellation Tidy may already have run from the callback. It empties its lists, so a
  // second pass has no recorded renderers to restore.
  if (run == runs_ && manager) Tidy(*manager);
  if (failure) std::rethrow_exception(failure);
}

// Cancelling is all that is needed: the callback registered in Process does the tidying.
// Completion is not written here.
void TutorialBase::EndRun() {
  if (running_ && runStop_) runStop_->Cancel();
}

// The step is taken by value so that it lives in this coroutine's frame while the inner routine is
// awaited. A new step type needs a branch here; without one it would be passed over silently.
Engine::Task<> TutorialBase::RunStep(Engine::Ref<TutorialManager> manager, TutorialStep step) {
  if (auto* swap = std::get_if<SwapStep>(&step)) {
    co_await RunSwap(manager, std::move(*swap));
  } else if (auto* explanation = std::get_if<ExplanationStep>(&step)) {
    co_await RunExplanation(manager, std::move(*explanation));
  } else if (std::holds_alternative<PauseStep>(step)) {
    co_await RunPause(manager);
  } else if (auto* button = std::get_if<BoosterButtonStep>(&step)) {
    co_await RunBoosterButton(manager, *button);
  } else if (auto* target = std::get_if<BoosterTargetStep>(&step)) {
    co_await RunBoosterTarget(manager, *target);
  }
}

Engine::Task<> TutorialBase::RunSwap(Engine::Ref<TutorialManager> manager, SwapStep step) {
  const Engine::CancellationToken token = runStop_->Token();
  Engine::World& world = GetWorld();
  // The timeout counts from stepStartTime, which is set just here, so a step with a timeout needs
  // clearMoveFlag as well. Without the reset, a move made in an earlier step would end this one at
  // once.
  if (step.clearMoveFlag) {
    moveMade = false;
    stepStartTime = world.Time();
  }
  manager->ShowCover(true);
  RaiseAll(*manager, step.raised);
  SetText(*manager, step.text);
  if (step.attachTurnHandler) AttachTurnHandler(*manager);
  // A step that turns the hand gives it back its own rotation when it ends.
  if (step.handRotation && !rotationSaved_) {
    originalRotation_ = manager->Handle->GetTransform().LocalRotation();
    rotationSaved_ = true;
  }
  const bool turnsHand = step.handRotation.has_value();
  // An empty timeout means waiting for the move however long it takes. The check comes once per
  // hand cycle, so a limit of 2 seconds can end the step up to about a second late.
  const auto timedOut = [&] {
    return step.timeout && world.Time() - stepStartTime > *step.timeout;
  };
  while (!moveMade && !timedOut()) {
    // The points are read again in each cycle, so the hand follows pieces that have moved since
    // the last one.
    glm::vec2 from = CellPoint(*manager, step.handFrom);
    glm::vec2 to = CellPoint(*manager, step.handTo);
    // Both ends shift one tile to the right, which keeps the path's direction and leaves the
    // pieces themselves uncovered.
    if (step.besideCells) {
      from.x += manager->Board->tileW;
      to.x += manager->Board->tileW;
    }
    PlaceHand(*manager, from, step.handRotation);
    // The travel takes 0.7 of the 1 second cycle, so the hand rests at its goal for 0.3 seconds
    // before it jumps back. The link ties the tween to the run's token.
    world.Tweens().MoveWorld(*manager->Handle, to, kHandTravelSeconds).SetLink(token);
    co_await Engine::Delay(kHandCycleSeconds, token);
  }
  // Reached when the loop ends by a move or the timeout. A cancelled wait skips it, so Complete is
  // not applied and Tidy does the cleaning instead.
  ApplyEnd(*manager, step.end, step.text.at);
  if (turnsHand && rotationSaved_) {
    manager->Handle->GetTransform().SetLocalRotation(originalRotation_);
    rotationSaved_ = false;
  }
}

// Lasts a fixed time and does not look at moves, so a move made meanwhile does not shorten it.
Engine::Task<> TutorialBase::RunExplanation(Engine::Ref<TutorialManager> manager,
                                            ExplanationStep step) {
  const Engine::CancellationToken token = runStop_->Token();
  manager->ShowCover(true);
  RaiseAll(*manager, step.raised);
  if (step.raiseGoalPanel) RaiseGoalPanel(*manager);
  SetText(*manager, step.text);
  co_await Engine::Delay(step.seconds, token);
  ApplyEnd(*manager, step.end, step.text.at);
}

// Hides the hand that the swap before may have left shown, and keeps the cover up while the board
// is between two steps.
Engine::Task<> TutorialBase::RunPause(Engine::Ref<TutorialManager> manager) {
  const Engine::CancellationToken token = runStop_->Token();
  if (auto* hand = manager->Handle.TryGet()) hand->SetActive(false);
  manager->ShowCover(true);
  co_await Engine::Delay(kPauseSeconds, token);
  manager->ShowCover(false);
}

Engine::Task<> TutorialBase::RunBoosterButton(Engine::Ref<TutorialManager> manager,
                                              BoosterButtonStep step) {
  const Engine::CancellationToken token = runStop_->Token();
  // The player needs a booster in stock to follow the hand. A count of 0 is raised to the
  // configured in-game amount; a count of 2 stays as it is.
  if (auto* player = Common::PuzzleMatchManager::instance.TryGet();
      player && Common::PuzzleMatchManager::GetBoosterCount(step.booster) <= 0)
    player->SetBoosterCount(step.booster, player->gameConfig.ingameBoosterAmount[step.booster]);
  UI::BuyBoosterButton* button = nullptr;
  for (auto* candidate : GetWorld().FindObjectsOfType<UI::BuyBoosterButton>())
    if (candidate->boosterType == step.booster) {
      button = candidate;
      break;
    }
  // A level without the button has nothing to point at.
  if (!button) co_return;
  // Held as a Ref so that the loop below ends if the button is destroyed while the step waits.
  const Engine::Ref<GameObject> buttonObject(&button->GetGameObject());
  // The button has to receive the tap, so its canvas takes touches, unlike the goal panel's, which
  // lets them through.
  buttonCanvas_.Raise(*buttonObject, kButtonSortingOrder, Core::RaisedControl::Touch::Taken);

  SetText(*manager, step.text);
  manager->ShowCover(true);
  GameObject& hand = *manager->Handle;
  originalRotation_ = hand.GetTransform().LocalRotation();
  const float unit = manager->Board->tileH;
  // Booster mode is the sign that the button was used. The button's position is read anew in each
  // cycle in case the layout moves it.
  while (!manager->Board->BoosterMode() && buttonObject) {
    const glm::vec2 at = buttonObject->GetTransform().Position();
    PlaceHand(*manager, at + glm::vec2{0, kOverButtonFrom * unit}, 0.f);
    GetWorld()
        .Tweens()
        .MoveWorld(hand, at + glm::vec2{0, kOverButtonTo * unit}, kHandTravelSeconds)
        .SetLink(token);
    co_await Engine::Delay(kHandCycleSeconds, token);
  }
  hand.SetActive(false);
  hand.GetTransform().SetLocalRotation(originalRotation_);
  manager->ShowCover(false);
  DestroyButtonCanvas();
  DisableText(*manager, step.text.at);
}

// The counterpart of the button step: it lasts while the board waits for the booster's target and
// ends when the mode goes off.
Engine::Task<> TutorialBase::RunBoosterTarget(Engine::Ref<TutorialManager> manager,
                                              BoosterTargetStep step) {
  const Engine::CancellationToken token = runStop_->Token();
  GameObject& hand = *manager->Handle;
  originalRotation_ = hand.GetTransform().LocalRotation();
  PlaceHand(*manager, CellPoint(*manager, step.target), 0.f);
  SetText(*manager, step.text);
  const float unit = manager->Board->tileH;
  while (manager->Board->BoosterMode()) {
    const glm::vec2 at = CellPoint(*manager, step.target);
    // No rotation is passed, so the hand keeps the upright 0 given to it before the loop.
    PlaceHand(*manager, at + glm::vec2{0, kOverTarget * unit}, std::nullopt);
    GetWorld().Tweens().MoveWorld(hand, at, kHandTravelSeconds).SetLink(token);
    co_await Engine::Delay(kHandCycleSeconds, token);
  }
  // The tween goes first; still running, it would pull the hand away from the position set next.
  GetWorld().Tweens().Kill(hand);
  hand.GetTransform().SetPosition({0, 0});
  hand.GetTransform().SetLocalRotation(originalRotation_);
  hand.SetActive(false);
  DisableText(*manager, step.text.at);
  // This step has no end list, so it writes the completion itself.
  SetCompleted();
}

// Texts.

std::array<GameObject*, kTextPositions> TutorialBase::TextLabels(TutorialManager& manager) {
  // A TextPosition is cast to an index into this array, so the order here has to match the enum's
  // values.
  return {manager.TextTop.TryGet(), manager.MiddleBottom.TryGet(), manager.MiddleCenter.TryGet()};
}

void TutorialBase::SetText(TutorialManager& manager, const StepText& text) {
  GameObject* label = TextLabels(manager)[static_cast<std::size_t>(text.at)];
  // A label that the scene lacks is skipped, and the step runs on without its text.
  if (!label) return;
  label->SetActive(true);
  if (auto* words = label->GetComponentInChildren<Engine::Text>(true))
    words->SetText(std::string(text.text.In(GetLanguage())));
}

void TutorialBase::DisableText(TutorialManager& manager, TextPosition at) {
  if (GameObject* label = TextLabels(manager)[static_cast<std::size_t>(at)])
    label->SetActive(false);
}

// Raising.

void TutorialBase::RaiseAll(TutorialManager& manager, const std::vector<Raise>& raised) {
  // Orders in a step are relative to the cover: with a base of 100, a lift of 2 draws at 102.
  const int base = manager.CoverBase();
  const std::string layer = manager.CoverLayer();
  Common::GameBoard& board = *manager.Board;
  for (const Raise& raise : raised) {
    // An empty cell gives null. Piece and block raises then do nothing, while an element is looked
    // up separately and can still be raised.
    GameObject* piece = board.GetTile(raise.cell.x, raise.cell.y);
    switch (raise.what) {
      case Raise::What::Piece:
        if (piece) RaisePiece(*piece, raise.scope, base + raise.lift, raise.pulse, layer);
        break;
      case Raise::What::Element:
        if (GameObject* element = board.GetTileElement(raise.cell.x, raise.cell.y))
          RaiseElement(*element, base + raise.lift, raise.restoreOrder, layer);
        break;
      case Raise::What::Block: {
        // A cell of a big block holds a linker to the shared parent, so any of its cells can name
        // the block in a table.
        const auto* linker = piece ? piece->GetComponent<Common::Linker4x4>() : nullptr;
        auto* block = linker ? linker->LinkToParent.TryGet() : nullptr;
        if (!block) break;
        GameObject& object = block->GetGameObject();
        // Two cells of one block lift it once.
        if (std::ranges::any_of(liftedBlocks_, [&](const auto& b) { return b == &object; })) break;
        // Lifted twice, the block's second record would hold the already raised order, and
        // restoring the records from first to last would leave it above the cover.
        liftedBlocks_.emplace_back(&object);
        // AsPiece puts all the block's pictures on one order. The other modes add the same amount
        // to each, so pictures that overlap keep their order among themselves.
        if (raise.block == BlockRaise::AsPiece)
          RaisePiece(object, RaiseScope::All, base + raise.lift, raise.pulse, layer);
        else
          RaiseShifted(object, base + raise.lift, raise.block == BlockRaise::ShiftSubtracting,
                       layer);
        break;
      }
    }
  }
}

// Raised renderers move onto the cover's layer, so that an element drawn under the pieces can
// rise above the cover as well; the end of the step gives the layer back.
void TutorialBase::RaisePiece(GameObject& piece, RaiseScope scope, int order, bool pulse,
                              const std::string& layer) {
  if (pulse) Trigger(piece, Common::Tile::kSuggestedMatchTrigger);
  for (SpriteRenderer* sprite : RenderersOf(piece, scope)) {
    // The record is made before the change, since it has to hold the layer and order to return to.
    pieceRenderers_.push_back(
        {Engine::Ref<Engine::Renderer2D>(sprite), sprite->SortingLayer(), sprite->SortingOrder()});
    sprite->SetSortingLayer(layer);
    sprite->SetSortingOrder(order);
  }
  // What is written on a piece, such as a bomb's count, rises with it whatever the scope, just
  // over its pictures, so that the raised piece is not shown without its number.
  for (auto* words : piece.GetComponentsInChildren<Engine::WorldText>(true)) {
    pieceRenderers_.push_back(
        {Engine::Ref<Engine::Renderer2D>(words), words->SortingLayer(), words->SortingOrder()});
    words->SetSortingLayer(layer);
    words->SetSortingOrder(order + 1);
  }
  // Remembered apart from the renderers, because the reset trigger goes to the piece's animator
  // and not to its pictures.
  gems.emplace_back(&piece);
}

// With an own order of 3 and a shift of 20 the picture rises to 23. Restored plainly it gets 3
// back. Restored by subtracting it gets its current order minus 20, so a change to 25 made
// meanwhile ends at 5 and is kept.
void TutorialBase::RaiseShifted(GameObject& object, int by, bool subtract,
                                const std::string& layer) {
  for (SpriteRenderer* sprite : RenderersOf(object, RaiseScope::All)) {
    const int own = sprite->SortingOrder();
    elementRenderers_.push_back({Engine::Ref<Engine::Renderer2D>(sprite), sprite->SortingLayer(),
                                 subtract ? -by : own, subtract});
    sprite->SetSortingLayer(layer);
    sprite->SetSortingOrder(own + by);
  }
}

// All the element's pictures go to one order and later to restoreOrder. Their own orders are not
// recorded, so the table has to name the right one.
void TutorialBase::RaiseElement(GameObject& element, int order, int restoreOrder,
                                const std::string& layer) {
  for (SpriteRenderer* sprite : RenderersOf(element, RaiseScope::All)) {
    elementRenderers_.push_back(
        {Engine::Ref<Engine::Renderer2D>(sprite), sprite->SortingLayer(), restoreOrder, false});
    sprite->SetSortingLayer(layer);
    sprite->SetSortingOrder(order);
  }
}

// The panel that holds the HUD's goals, so that its frame rises with them.
void TutorialBase::RaiseGoalPanel(TutorialManager& manager) {
  GameUi* ui = manager.gameUi.TryGet();
  GameObject* group = ui ? ui->goalGroup.TryGet() : nullptr;
  if (!group) return;
  GameObject& panel = group->Parent() ? *group->Parent() : *group;
  // A panel that already has a canvas is left as it is, and the level pill with it.
  if (panel.GetComponent<Engine::Canvas>()) return;
  // Shown, not tapped.
  using Touch = Core::RaisedControl::Touch;
  goalCanvas_.Raise(panel, manager.CoverBase() + 1, Touch::FallsThrough);
  // Left under the cover, the pill would be cut by the raised panel that it overlaps.
  const auto* number = ui->levelText.TryGet();
  // The pill is the object two levels above the level number; if either parent is missing, just
  // the panel is raised.
  GameObject* pill = number ? number->GetGameObject().Parent() : nullptr;
  pill = pill ? pill->Parent() : nullptr;
  if (pill && pill != &panel && !pill->GetComponent<Engine::Canvas>())
    levelPillCanvas_.Raise(*pill, manager.CoverBase() + 1, Touch::FallsThrough);
}

// The end of a step.

void TutorialBase::ApplyEnd(TutorialManager& manager, const std::vector<EndItem>& end,
                            TextPosition textAt) {
  // Items take effect in list order, and what a step does not list stays as it is for the next
  // step, or until Tidy.
  for (const EndItem item : end) {
    switch (item) {
      case EndItem::HideText:
        DisableText(manager, textAt);
        break;
      case EndItem::DetachTurnHandler:
        turnHandler_.Dispose();
        break;
      case EndItem::HideCover:
        manager.ShowCover(false);
        break;
      case EndItem::ResetPieces:
        ResetRaisedPieces(false);
        break;
      case EndItem::ResetPiecesAndPulse:
        ResetRaisedPieces(true);
        break;
      case EndItem::LowerElements:
        LowerRaisedElements();
        break;
      case EndItem::ClearGems:
        gems.clear();
        liftedBlocks_.clear();
        break;
      case EndItem::HideHand:
        if (auto* hand = manager.Handle.TryGet()) hand->SetActive(false);
        break;
      case EndItem::DestroyGoalPanelCanvas:
        DropGoalPanelCanvas();
        break;
      case EndItem::Complete:
        SetCompleted();
        break;
    }
  }
}

// Pieces destroyed by the match are skipped through their Refs. With pulse set, the reset trigger
// goes to the pieces in gems, so that list must still be filled.
void TutorialBase::ResetRaisedPieces(bool pulse) {
  for (const Lifted& lifted : pieceRenderers_)
    if (auto* sprite = lifted.renderer.TryGet()) {
      sprite->SetSortingLayer(lifted.layer);
      sprite->SetSortingOrder(lifted.order);
    }
  pieceRenderers_.clear();
  if (pulse)
    for (const auto& gem : gems)
      if (auto* piece = gem.TryGet()) Trigger(*piece, Common::Tile::kResetTrigger);
}

void TutorialBase::LowerRaisedElements() {
  for (const Lifted& lifted : elementRenderers_)
    if (auto* sprite = lifted.renderer.TryGet()) {
      sprite->SetSortingLayer(lifted.layer);
      // For a subtracting lift the stored order is negative, so adding it takes the shift back
      // off.
      sprite->SetSortingOrder(lifted.subtract ? sprite->SortingOrder() + lifted.order
                                              : lifted.order);
    }
  elementRenderers_.clear();
}

void TutorialBase::DropGoalPanelCanvas() {
  goalCanvas_.Lower();
  levelPillCanvas_.Lower();
}

void TutorialBase::DestroyButtonCanvas() {
  buttonCanvas_.Lower();
}

void TutorialBase::AttachTurnHandler(TutorialManager& manager) {
  // Attached twice, it is still one handler.
  turnHandler_.Dispose();
  // Each turn sets moveMade, which the swap loop reads at its next check.
  turnHandler_ = manager.Board->OnTurn.Subscribe(this, [this] { OnTurn(); });
}

// Unlike a step's end list, this cannot know which step was cut short, so it hides all the labels
// and restores both renderer lists. It does not touch the completion key.
void TutorialBase::Tidy(TutorialManager& manager) {
  running_ = false;
  turnHandler_.Dispose();
  for (int at = 0; at < kTextPositions; ++at) DisableText(manager, static_cast<TextPosition>(at));
  manager.ShowCover(false);
  ResetRaisedPieces(false);
  LowerRaisedElements();
  gems.clear();
  liftedBlocks_.clear();
  DropGoalPanelCanvas();
  DestroyButtonCanvas();
  if (auto* hand = manager.Handle.TryGet()) {
    // Stopped before the rotation is given back, so that no tween goes on moving a hidden hand.
    GetWorld().Tweens().Kill(*hand);
    hand->GetTransform().SetLocalRotation(restRotation_);
    hand->SetActive(false);
  }
  // The board may be gone by now when the level is being left, so it is checked first.
  if (auto* board = manager.Board.TryGet()) board->IsTutorialMode = false;
}

// The hand.

glm::vec2 TutorialBase::CellPoint(TutorialManager& manager, Cell cell) const {
  Common::GameBoard& board = *manager.Board;
  // The piece's own position is preferred, since a piece in motion can be away from its cell's
  // resting place.
  if (GameObject* piece = board.GetTile(cell.x, cell.y)) return piece->GetTransform().Position();
  return board.CellPosition(cell.x, cell.y);
}

void TutorialBase::PlaceHand(TutorialManager& manager, glm::vec2 at,
                             std::optional<float> rotation) {
  GameObject& hand = *manager.Handle;
  // A tween left from the last cycle would fight the new position. An empty rotation leaves the
  // hand turned as it is.
  GetWorld().Tweens().Kill(hand);
  manager.FitHand();
  hand.GetTransform().SetPosition(at);
  if (rotation) hand.GetTransform().SetLocalRotation(*rotation);
  hand.SetActive(true);
}

}  // namespace Palvenor::Game::Tutorials
