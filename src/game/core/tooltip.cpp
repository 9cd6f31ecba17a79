/*
 * Keeps one tooltip open per world by having each one listen to a shared property that holds the
 * object opened last. Opening a tooltip writes its object there, and the others hide themselves
 * when they hear of it. Presses from the event system and a timer hide a panel too. The
 * subscriptions are made in Start, so a tooltip takes part only after that.
 */
#include "game/core/tooltip.hpp"

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Game {
namespace {

// Holding the shared property in a world system ties it to that world, where a static variable
// would outlive it.
class TooltipRegistry final : public Engine::WorldSystem {
 public:
  TooltipBase::OpenTooltip current;
};

}  // namespace

TooltipBase::OpenTooltip& TooltipBase::CurrentTooltip() {
  Engine::World& world = Engine::World::Current();
  auto* registry = world.GetSystem<TooltipRegistry>();
  // Made at the first request, so no setup has to run before the first tooltip starts.
  if (!registry) registry = &world.AddSystem<TooltipRegistry>();
  return registry->current;
}

void TooltipBase::Start() {
  // Reuses a canvas that is already there, so a template may bring its own; its sorting is
  // overwritten below either way.
  auto& canvas = GetGameObject().GetComponent<Engine::Canvas>()
                     ? *GetGameObject().GetComponent<Engine::Canvas>()
                     : GetGameObject().AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = kSortingLayer;
  canvas.sortingOrder = kSortingOrder;
  SetShown(false);
  CurrentTooltip().Subscribe(this, [this](const Engine::Ref<Engine::GameObject>& open) {
    // If A and B listen and B opens, A sees a foreign object and hides, while B finds itself and
    // stays.
    if (!(open == &GetGameObject())) SetShown(false);
  });
  // Without an event system the tooltip still works, but only the timer or another tooltip hides
  // it.
  if (auto* events = GetWorld().GetSystem<Engine::EventSystem>())
    events->Presses().Subscribe(this, [this](glm::vec2 pixel) { HideOnPressOutside(pixel); });
}

Engine::Task<> TooltipBase::ShowTooltip() {
  SetShown(true);
  CurrentTooltip().SetValue(&GetGameObject());
  co_await Engine::Delay(kShowSeconds, DestroyToken());
  SetShown(false);
}

void TooltipBase::ClickOutside() {
  SetShown(false);
}

void TooltipBase::HideOnPressOutside(glm::vec2 pixel) {
  auto* content = tooltipContent.TryGet();
  // Presses arrive while the panel is hidden as well, and are dropped here.
  if (!content || !content->ActiveSelf()) return;
  auto* events = GetWorld().GetSystem<Engine::EventSystem>();
  if (events && !events->IsInsideRect(*content, pixel)) ClickOutside();
}

void TooltipBase::SetShown(bool shown) {
  if (auto* content = tooltipContent.TryGet()) content->SetActive(shown);
}

void TooltipReward::SetInfo(const std::vector<Common::RewardItem>& rewards,
                            IRewardIconSource& parent) {
  for (std::size_t i = 0; i < rewardTooltipIcons.size(); ++i) {
    Engine::Image& icon = *rewardTooltipIcons[i];
    // With 4 slots and 2 prizes, slots 2 and 3 are switched off; the next call switches them on
    // again if it has prizes for them.
    if (i >= rewards.size()) {
      icon.GetGameObject().SetActive(false);
      continue;
    }
    icon.GetGameObject().SetActive(true);
    icon.SetSprite(parent.GetRewardSprite(rewards[i].type));
    if (i < rewardTooltipText.size())
      rewardTooltipText[i]->SetText(std::to_string(rewards[i].amount));
  }
}

}  // namespace Palvenor::Game
