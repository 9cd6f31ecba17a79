#include "game/core/object_pool.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

namespace Palvenor::Core {
namespace {

// Frame times are sums of doubles: a lifetime reached within this has passed.
constexpr float kTimeEpsilon = 1e-5f;

// A copy back in its pool starts its next life without the tweens and delayed calls of the last.
void KillTweensBelow(Engine::World& world, Engine::GameObject& object) {
  world.Tweens().Kill(object);
  for (const auto& component : object.Components()) world.Tweens().Kill(*component);
  for (const auto& child : object.Children()) KillTweensBelow(world, *child);
}

}  // namespace

void ObjectPool::Initialize() {
  for (int i = 0; i < initialSize; ++i) {
    Engine::GameObject& copy = CreateInstance();
    copy.SetActive(false);
    instances_.emplace_back(copy);
  }
}

Engine::GameObject& ObjectPool::GetObject() {
  // Copies destroyed with something else are no longer the pool's to hand out.
  while (!instances_.empty() && !instances_.back()) instances_.pop_back();
  Engine::GameObject* copy = nullptr;
  if (instances_.empty()) {
    copy = &CreateInstance();
  } else {
    copy = instances_.back().Get();
    instances_.pop_back();
  }
  copy->SetActive(true);
  return *copy;
}

void ObjectPool::ReturnObject(Engine::GameObject& object) {
  object.SetActive(false);
  KillTweensBelow(GetWorld(), object);
  bool kept = std::any_of(instances_.begin(), instances_.end(),
                          [&](const auto& waiting) { return waiting == &object; });
  if (!kept) instances_.emplace_back(object);
}

void ObjectPool::Reset() {
  for (auto* marker : GetGameObject().GetComponentsInChildren<PooledObject>())
    if (marker->GetGameObject().ActiveSelf()) ReturnObject(marker->GetGameObject());
}

Engine::GameObject& ObjectPool::CreateInstance() {
  Engine::World& world = GetWorld();
  Engine::GameObject* copy = nullptr;
  if (!templateName.empty()) {
    copy = &world.Instantiate(templateName, &GetGameObject());
  } else if (auto* source = original.TryGet()) {
    copy = &world.Instantiate(*source, &GetGameObject());
  } else {
    throw std::logic_error("an object pool has no template to copy");
  }
  copy->AddComponent<PooledObject>().pool = this;
  return *copy;
}

void AutoKillPooled::OnEnable() {
  accTime_ = 0;
  SetUpdating(true);
}

void AutoKillPooled::Start() {
  pooledObject_ = GetComponent<PooledObject>();
}

void AutoKillPooled::Update() {
  accTime_ += static_cast<float>(GetWorld().DeltaTime());
  if (accTime_ + kTimeEpsilon < time) return;
  pooledObject_->pool->ReturnObject(GetGameObject());
}

}  // namespace Palvenor::Core
