#include "game/core/object_pool.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

namespace Palvenor::Core {
namespace {

// Frame times are sums of doubles: a lifetime reached within this has passed.
constexpr float kTimeEpsilon = 1e-5f;

bool fillOnDemand = false;

// A copy back in its pool starts its next life without the tweens and delayed calls of the last.
void KillTweensBelow(Engine::World& world, Engine::GameObject& object) {
  world.Tweens().Kill(object);
  for (const auto& component : object.Components()) world.Tweens().Kill(*component);
  for (const auto& child : object.Children()) KillTweensBelow(world, *child);
}

}  // namespace

void ObjectPool::Initialize() {
  if (initialSize <= 0) return;
  // A pool that has nothing to copy says so when it is filled, not at its first use in play.
  if (templateName.empty() && !original)
    throw std::logic_error("an object pool has no template to copy");
  if (!templateName.empty() && !GetWorld().HasTemplate(templateName))
    throw std::runtime_error("no template named \"" + templateName + "\"");
  if (fillOnDemand && instances_.empty()) {
    // Copies yet to be made can wait only under every made one.
    if (unmade_ == 0) fillStart_ = GetGameObject().ChildCount();
    unmade_ += static_cast<std::size_t>(initialSize);
    return;
  }
  for (int i = 0; i < initialSize; ++i) {
    Engine::GameObject& copy = CreateInstance();
    copy.SetActive(false);
    instances_.emplace_back(copy);
  }
}

void ObjectPool::SetFillOnDemand(bool onDemand) {
  fillOnDemand = onDemand;
}

bool ObjectPool::FillsOnDemand() {
  return fillOnDemand;
}

Engine::GameObject& ObjectPool::GetObject() {
  // Copies destroyed with something else are no longer the pool's to hand out.
  while (!instances_.empty() && !instances_.back()) instances_.pop_back();
  Engine::GameObject* copy = nullptr;
  if (!instances_.empty()) {
    copy = instances_.back().Get();
    instances_.pop_back();
  } else if (unmade_ > 0) {
    --unmade_;
    copy = &CreateFillCopy();
  } else {
    copy = &CreateInstance();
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

// A copy of the fill goes through what it would have gone through if made with the fill (woken,
// then switched off until handed out) and stands where the fill would have put it: ahead of the
// fill's copies handed out before it, which came later in the fill. Walks over the pool's
// children, such as the board's searches for its pieces, meet the copies in the same order
// either way.
Engine::GameObject& ObjectPool::CreateFillCopy() {
  Engine::GameObject& copy = CreateInstance();
  copy.SetActive(false);
  copy.SetSiblingIndex(static_cast<int>(fillStart_));
  return copy;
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
