#pragma once
// Pools of inactive copies of one template, handed out instead of made and destroyed during play:
// board pieces, their effects and sound players. Copies live under the pool's object for its
// whole life; a copy that goes back is switched off and loses its tweens and timers, and is
// otherwise left as its holder left it.

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Core {

class ObjectPool : public Engine::Component {
  LUMI_COMPONENT(ObjectPool)
 public:
  // The copied template: a registered template by name, or else a live object.
  std::string templateName;
  Engine::Ref<Engine::GameObject> original;
  int initialSize = 0;

  // Adds initialSize inactive copies; each call adds as many again.
  void Initialize();
  // Whether pools fill on demand: a copy of a fill is then made when it is first handed out,
  // where the fill would have put it. The game fills at once, as a level's screen starts, so that
  // play never waits for a first copy; a tool that plays many short games, each in a world of its
  // own, fills on demand and makes only the copies a game uses.
  static void SetFillOnDemand(bool onDemand);
  static bool FillsOnDemand();
  // The copy returned last, or a new one when none is waiting; handed out active.
  Engine::GameObject& GetObject();
  // Switches the copy off and keeps it for the next GetObject; a copy kept already stays once.
  void ReturnObject(Engine::GameObject& object);
  // Takes back every active copy still under the pool's object.
  void Reset();
  std::size_t WaitingCount() const { return instances_.size() + unmade_; }

 private:
  Engine::GameObject& CreateInstance();
  Engine::GameObject& CreateFillCopy();

  std::vector<Engine::Ref<Engine::GameObject>> instances_;
  // The fill's copies not made yet wait under every made one. Had they been made at once, they
  // would stand together from this child index on.
  std::size_t unmade_ = 0;
  std::size_t fillStart_ = 0;
};

// The mark a pool puts on each copy it makes.
class PooledObject : public Engine::Component {
  LUMI_COMPONENT(PooledObject)
 public:
  Engine::Ref<ObjectPool> pool;
};

// Gives a pooled copy back to its pool once it has been out for `time` seconds of frame time.
class AutoKillPooled : public Engine::Component {
  LUMI_COMPONENT(AutoKillPooled)
 public:
  static constexpr float kDefaultSeconds = 2;

  float time = kDefaultSeconds;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<PooledObject> pooledObject_;
  float accTime_ = 0;
};

}  // namespace Palvenor::Core
