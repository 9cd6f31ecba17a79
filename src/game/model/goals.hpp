#pragma once
// The goals of a level: what the player must clear or collect, how many, and whether that is done
// against the level's game state. A level is won when every goal of its list is complete; the HUD
// shows one widget a goal and its text is the goal's ToString.

#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

struct Level;
struct GameState;

class Goal {
 public:
  virtual ~Goal() = default;
  // The goal's one text, as the HUD's tests and the test driver show it: "Collect 12 Red".
  virtual std::string ToString() const = 0;
  virtual bool IsComplete(const GameState& state, const Level& level) = 0;
  // How many the goal asks for. Not const: a count goal without an amount derives it from the
  // level's cells and keeps it.
  virtual int GetCount(const Level& level) = 0;
  // Makes the goal complete by writing the state or itself (the developer's win cheat).
  virtual void SetComplete(GameState& state, const Level& level) = 0;
};
LUMI_JSON_DECLARE(Goal);

// "Collect <amount> <what>": a goal over one counter of the game state.
class CollectGoal : public Goal {
 public:
  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override { return amount; }
  void SetComplete(GameState& state, const Level& level) override;

  int amount = 0;

 protected:
  virtual std::string What() const = 0;
  virtual int Collected(const GameState& state) const = 0;
  virtual void SetCollected(GameState& state, int count) const = 0;
};
LUMI_JSON_DECLARE(CollectGoal);

// A collect goal of one kind whose amount, when 0 or below, is the number of matching cells of
// the level: counted at the first GetCount and kept, or counted again while it is 0.
class CountedGoal : public CollectGoal {
 public:
  int GetCount(const Level& level) override;

 protected:
  virtual int CountInLevel(const Level& level) const = 0;
};

class CollectCandyGoal : public CountedGoal {
 public:
  // Colours 0 to 5 give the candy of the same number, anything else RandomCandy.
  static CandyType ToCandyType(CandyColor color);
  CandyColor candyType = CandyColor::Blue;

 protected:
  std::string What() const override;
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
  int CountInLevel(const Level& level) const override;
};
LUMI_JSON_DECLARE(CollectCandyGoal);

class CollectElementGoal : public CountedGoal {
 public:
  // Ice counts Ice2, Syrup1 counts Syrup2 and RainbowTile1 counts RainbowTile2 in the level's
  // cells; every other target only itself.
  static bool IsTheSameElementType(ElementType element, ElementType target);
  ElementType elementType = ElementType::None;

 protected:
  std::string What() const override;
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
  int CountInLevel(const Level& level) const override;
};
LUMI_JSON_DECLARE(CollectElementGoal);

class CollectSpecialBlockGoal : public CountedGoal {
 public:
  // The block family a target counts in the level's cells (the layers of a marshmallow, both
  // water lilies, the honeycombs, a colour box's two layers, ...).
  static bool IsTheSameSpecialType(SpecialBlockType block, SpecialBlockType target);
  SpecialBlockType specialBlockType = SpecialBlockType::Marshmallow;

 protected:
  std::string What() const override;
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
  int CountInLevel(const Level& level) const override;
};
LUMI_JSON_DECLARE(CollectSpecialBlockGoal);

class CollectCollectableGoal : public CountedGoal {
 public:
  // The layers of one layered collectable count as one family; every other kind only itself.
  // The board uses the same test for the collectables that refills may spawn.
  static bool IsTheSameCollectableType(CollectableType collectable, CollectableType target);
  CollectableType collectableType = CollectableType::Cherry;

 protected:
  std::string What() const override;
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
  int CountInLevel(const Level& level) const override;
};
LUMI_JSON_DECLARE(CollectCollectableGoal);

class CollectScarabsGoal : public CollectGoal {
 public:
  // Below 0 when more were collected than asked for; the scarab mechanic reads it.
  int LeftCount(const GameState& state, const Level& level);

 protected:
  std::string What() const override { return "scarabs"; }
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
};
LUMI_JSON_DECLARE(CollectScarabsGoal);

class CollectCandyFromLampGoal : public CollectGoal {
 protected:
  std::string What() const override { return "from lamp"; }
  int Collected(const GameState& state) const override;
  void SetCollected(GameState& state, int count) const override;
};
LUMI_JSON_DECLARE(CollectCandyFromLampGoal);

class ReachScoreGoal : public Goal {
 public:
  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override { return score; }
  // Sets the state's score, lowering it when it was higher.
  void SetComplete(GameState& state, const Level& level) override;

  int score = 0;
};
LUMI_JSON_DECLARE(ReachScoreGoal);

// "Destroy all ...": completed by the HUD's goal widget once the game state's flag is set.
class DestroyAllGoal : public Goal {
 public:
  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override { return completed; }
  int GetCount(const Level& level) override { return 0; }
  void SetComplete(GameState& state, const Level& level) override { completed = true; }

  bool completed = false;

 protected:
  virtual std::string_view What() const = 0;
};
LUMI_JSON_DECLARE(DestroyAllGoal);

class DestroyAllChocolateGoal : public DestroyAllGoal {
 protected:
  std::string_view What() const override { return "chocolate"; }
};
LUMI_JSON_DECLARE(DestroyAllChocolateGoal);

class DestroyAllPoisonedIceGoal : public DestroyAllGoal {
 protected:
  std::string_view What() const override { return "poisoned ice"; }
};
LUMI_JSON_DECLARE(DestroyAllPoisonedIceGoal);

}  // namespace Palvenor::Game::Common
