#pragma once
// The component of every object that stands in a board cell: a gem, a special gem, a block or a
// collectable. The board keeps these objects in its cell list and takes them from the piece
// pools; each kind says what its blast reaches, what effect it shows and how it counts in the
// level's game state when it is cleared.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/cancellation.hpp"

namespace Palvenor::Core {
class ObjectPool;
}

namespace Palvenor::Game::Common {

class FxPool;
class GameBoard;
struct GameState;

// The objects a blast reaches, in order; an empty handle is a cell without a piece.
using TileList = std::vector<Engine::Ref<Engine::GameObject>>;

// A piece's handle to its board, which tests false once the board is gone.
class BoardHandle {
 public:
  BoardHandle& operator=(GameBoard* board);
  GameBoard* TryGet() const;
  // Throws when the board is gone.
  GameBoard* operator->() const;
  explicit operator bool() const { return TryGet() != nullptr; }

 private:
  Engine::Ref<Engine::Component> board_;
};

// A cancellation source that a copy of its holder does not share: each copy starts afresh.
struct OwnCancellation {
  OwnCancellation() = default;
  OwnCancellation(const OwnCancellation&) {}
  OwnCancellation& operator=(const OwnCancellation&) { return *this; }
  Engine::CancellationSource source;
};

class Tile : public Engine::Component {
 public:
  // Triggers of every piece's animator.
  static constexpr const char* kFallingTrigger = "Falling";
  static constexpr const char* kPressedTrigger = "Pressed";
  static constexpr const char* kUnpressedTrigger = "Unpressed";
  static constexpr const char* kKillTrigger = "Kill";
  static constexpr const char* kSuggestedMatchTrigger = "SuggestedMatch";
  static constexpr const char* kResetTrigger = "Reset";
  // The tag by which a touch tells a piece from anything else under the finger.
  static constexpr const char* kTag = "Tile";

  // The board that placed the piece; set every time the board places or takes it.
  BoardHandle board;
  // The piece's cell; written together with the board's cell list, while only the picture may
  // still be on its way there.
  int x = 0;
  int y = 0;
  // Whether ordinary explosions may destroy the piece; template data.
  bool destructable = true;
  // A candy picked for conversion and not yet converted, so that it is not picked twice.
  bool isInDescruction = false;

  // The cells the blast reaches.
  virtual TileList Explode() = 0;
  virtual void ShowExplosionFx(FxPool& pool) = 0;
  // Counts the cleared piece in the level's game state.
  virtual void UpdateGameState(GameState& state) = 0;

  // Cancelled when the piece goes back to its pool: the timers of one use end with it.
  Engine::CancellationToken UseToken() const { return use_.source.Token(); }

 protected:
  // A pooled piece undoes what fading, shrinking and spinning left on it, each time it is taken
  // and each time it goes back.
  void OnEnable() override;
  void OnDisable() override;

  // An effect from the pool at this piece's position; nothing when the pool is absent.
  void ShowEffectHere(const Engine::Ref<Core::ObjectPool>& pool) const;

 private:
  void ResetLook();

  OwnCancellation use_;
  // The sorting of the piece's picture as its kind draws it, taken when it is first shown.
  struct RestingSort {
    std::string layer;
    int order = 0;
  };
  std::optional<RestingSort> restingSort_;
};

}  // namespace Palvenor::Game::Common
