#pragma once
// The board's mechanics: one object each in a fixed, ordered array that lives as long as the
// board, and the dispatch rules that every call site follows. A question about one cell goes
// to the first mechanic with the capability that claims the cell (earlier slots win); a phase
// hook goes to every mechanic with the capability, in array order, each awaited to its end
// before the next; a delay is the largest one asked for.

#include <functional>
#include <memory>
#include <vector>

#include "game/board/mechanics/game_mechanic.hpp"

namespace Palvenor::Game::Common {

namespace Mechanics = Assets::Trellowin::Common::Mechanics;

using MechanicList = std::vector<std::unique_ptr<Mechanics::IGameMechanic>>;
// Makes a board's mechanics, in slot order; the app hands it to the board's template.
using MechanicFactory = std::function<MechanicList()>;

class MechanicArray {
 public:
  MechanicArray() : list_(std::make_shared<MechanicList>()) {}
  explicit MechanicArray(MechanicList mechanics)
      : list_(std::make_shared<MechanicList>(std::move(mechanics))) {}

  std::size_t Size() const { return list_->size(); }
  Mechanics::IGameMechanic& operator[](std::size_t slot) const { return *(*list_)[slot]; }

  // The first mechanic with the capability that claims the level cell or piece; none when no
  // mechanic does, and the board then handles the cell itself.
  template <class Capability, class Claimed>
  Capability* FirstClaiming(const Claimed* cell) const {
    const auto& found = Found<Capability>();
    for (std::size_t i = 0; i < found.capable.size(); ++i)
      if (found.mechanics[i]->IsCurrentMechanic(cell)) return found.capable[i];
    return nullptr;
  }

  // Every mechanic with the capability, in slot order.
  template <class Capability>
  const std::vector<Capability*>& Implementers() const {
    return Found<Capability>().capable;
  }

  // Whether any mechanic with the capability answers true.
  template <class Capability, class Ask>
  bool Any(Ask ask) const {
    for (auto* capable : Implementers<Capability>())
      if (ask(*capable)) return true;
    return false;
  }

  // Calls every mechanic with the capability in slot order, without a claim test.
  template <class Capability, class Call>
  void Broadcast(Call call) const {
    for (auto* capable : Implementers<Capability>()) call(*capable);
  }

  // Every mechanic, slot order.
  void ResetAll() const;
  // A mechanic whose cells count as ice claims the level cell.
  bool IsIce(const LevelTile* levelTile) const;
  // A mechanic whose pieces are obstacles claims the piece.
  bool IsObstacle(const Tile* tile) const;
  bool IsComplexObstacle(const SpecialBlock* block) const;
  // The largest pause after a destruction that any mechanic asks for; 0 without any.
  float LargestDelayAfterDestroy() const;

  // Every implementer is asked and awaited in slot order, also after a true answer; the
  // answers are combined with a logical or.
  Engine::Task<bool> CheckBeforeTurnEnd(Engine::Ref<GameBoard> gameBoard) const;
  Engine::Task<> TurnEndUpdate(Engine::Ref<GameBoard> gameBoard) const;

 private:
  // A number for each capability asked about, in the order they are first asked.
  static std::size_t NextCapabilitySlot();
  template <class Capability>
  static std::size_t CapabilitySlot() {
    static const std::size_t slot = NextCapabilitySlot();
    return slot;
  }

  // A capability's implementers in slot order, each also as the mechanic that claims cells.
  template <class Capability>
  struct Implementing {
    std::vector<Capability*> capable;
    std::vector<Mechanics::IGameMechanic*> mechanics;
  };

  // The list never changes, and a board asks about every cell, so each capability's
  // implementers are searched for once.
  template <class Capability>
  const Implementing<Capability>& Found() const {
    const std::size_t slot = CapabilitySlot<Capability>();
    if (implementers_.size() <= slot) implementers_.resize(slot + 1);
    if (!implementers_[slot]) {
      auto found = std::make_shared<Implementing<Capability>>();
      for (const auto& mechanic : *list_)
        if (auto* capable = dynamic_cast<Capability*>(mechanic.get())) {
          found->capable.push_back(capable);
          found->mechanics.push_back(mechanic.get());
        }
      implementers_[slot] = std::move(found);
    }
    return *static_cast<const Implementing<Capability>*>(implementers_[slot].get());
  }

  // Shared with the hooks in flight, so that a running turn keeps its mechanics.
  std::shared_ptr<MechanicList> list_;
  // By capability slot: the implementers found, an Implementing<Capability> each.
  mutable std::vector<std::shared_ptr<const void>> implementers_;
};

}  // namespace Palvenor::Game::Common
