/*
 * Turns a level goal into an icon and a countdown, then moves that countdown along with the game
 * state. Fill chooses the sprite and the target from the goal's dynamic type, and UpdateGoal later
 * compares the state's tallies with that target and hands over to SetCompletedTick when it is met.
 * Fill has to come first, since UpdateGoal works from the currentGoal and targetAmount it leaves.
 * Goals to destroy all of something have no count: they follow a flag in the state and keep a
 * fixed label.
 */
#include "game/play/goal_ui_element.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/render/render_system.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/model/game_state.hpp"
#include "game/model/goals.hpp"
#include "game/model/level.hpp"

namespace Palvenor::Game {
namespace {

using namespace Common;

// The all-poisoned-ice goal says so in one word in every language.
constexpr const char* kAllPoisonedIce = "All";

// Builds the sprite name from the enumerator's name, so renaming an enumerator also changes which
// picture is looked up.
template <class E>
std::string Icon(E value) {
  return fmt::format("Game/{}", Engine::EnumName(value));
}

// A pane that the board draws over a gem lets the gem show through, and on a cream panel it
// would barely show at all: its goal has a solid picture of its own.
std::string Icon(ElementType element) {
  // For an ElementType argument this plain overload wins over the template above, so element goals
  // pass through here. An element named Ice gives "Game/IceGoal", while one outside this list gets
  // no suffix.
  const bool pane = element == ElementType::Ice || element == ElementType::Ice2 ||
                    element == ElementType::PoisonedIce || element == ElementType::Honey;
  return fmt::format("Game/{}{}", Engine::EnumName(element), pane ? "Goal" : "");
}

// Stays silent when there is no sound manager, so goals can complete without one.
void PlayReached() {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kReachedGoalSound);
}

// Runs the callback if the goal is a G and returns whether it was. That result lets calls be
// chained with ||, which stops at the first matching type. A null goal matches nothing, because
// dynamic_cast of null gives null.
template <class G, class F>
bool Is(Goal* goal, F&& then) {
  auto* typed = dynamic_cast<G*>(goal);
  if (typed) then(*typed);
  return typed != nullptr;
}

}  // namespace

void GoalUiElement::Awake() {
  // Both marks start hidden whatever state they were built in; the amount label is left as it is.
  if (auto* tick = tickImage.TryGet()) tick->GetGameObject().SetActive(false);
  if (auto* cross = crossImage.TryGet()) cross->GetGameObject().SetActive(false);
}

// Tries the known goal types in turn. The empty string at the end is what Fill takes as its sign
// to stop, so a new goal type needs a branch here before it can be shown.
std::string GoalUiElement::IconOf(const Goal& goal) {
  if (auto* candy = dynamic_cast<const CollectCandyGoal*>(&goal)) return Icon(candy->candyType);
  if (auto* element = dynamic_cast<const CollectElementGoal*>(&goal))
    return Icon(element->elementType);
  if (auto* block = dynamic_cast<const CollectSpecialBlockGoal*>(&goal))
    return Icon(block->specialBlockType);
  if (auto* item = dynamic_cast<const CollectCollectableGoal*>(&goal))
    return Icon(item->collectableType);
  if (dynamic_cast<const DestroyAllChocolateGoal*>(&goal)) return "Game/Chocolate";
  if (dynamic_cast<const DestroyAllPoisonedIceGoal*>(&goal)) return Icon(ElementType::PoisonedIce);
  if (dynamic_cast<const CollectCandyFromLampGoal*>(&goal)) return "Game/CandyFromLamp";
  if (dynamic_cast<const CollectScarabsGoal*>(&goal)) return "Game/Scarab";
  return {};
}

void GoalUiElement::Fill(Goal* goal, const Level& level) {
  // Stored before the checks, so a null goal clears the previous one and a goal without an icon is
  // still remembered.
  currentGoal = goal;
  if (!goal) return;
  const std::string icon = IconOf(*goal);
  if (icon.empty()) return;
  SetIcon(icon);
  if (dynamic_cast<DestroyAllChocolateGoal*>(goal)) {
    SetAmountLabel(TranslatedText::GetChocoAllText());
  } else if (dynamic_cast<DestroyAllPoisonedIceGoal*>(goal)) {
    SetAmountLabel(kAllPoisonedIce);
  } else if (auto* collect = dynamic_cast<CollectGoal*>(goal)) {
    // A CountedGoal takes its target from the level, any other CollectGoal from its own amount.
    // The target is kept as a number because UpdateGoal subtracts from it.
    const bool counted = dynamic_cast<CountedGoal*>(goal) != nullptr;
    targetAmount = counted ? collect->GetCount(level) : collect->amount;
    SetAmountLabel(std::to_string(targetAmount));
  }
}

void GoalUiElement::SetIcon(const std::string& sprite) {
  // The sprite name is checked only when a render system exists and has sprites loaded; otherwise
  // it is set unchecked.
  auto* picture = image.TryGet();
  if (!picture) return;
  // A picture that the atlases lack leaves the template's own.
  if (const auto* render = GetWorld().GetSystem<Engine::RenderSystem>();
      render && !render->Sprites().All().empty() && !render->Sprites().Find(sprite))
    return;
  picture->SetSprite(sprite);
}

void GoalUiElement::SetAmountLabel(std::string_view text) {
  if (auto* label = amountText.TryGet()) label->SetText(text);
}

void GoalUiElement::Trigger(Engine::Component* part) {
  // A missing part or one without an animator is passed over, so callers may hand in TryGet()
  // results directly.
  if (!part) return;
  if (auto* animator = part->GetComponent<Engine::Animator>())
    animator->SetTrigger(kGoalAchievedTrigger);
}

int GoalUiElement::GetGoalAmount(const GameState& gameState,
                                 SpecialBlockType specialBlockType) const {
  return gameState.collectedSpecialBlocks.at(specialBlockType);
}

void GoalUiElement::UpdateGoal(const GameState& state, bool forced) {
  bool done = false;
  // The completed mark lives on the goal, so the tick and the sound come once although the state's
  // flag stays set on later updates.
  const auto completeOnFlag = [&](DestroyAllGoal& goal, bool flag) {
    if (!flag || goal.completed) return;
    goal.completed = true;
    SetCompletedTick(true);
    PlayReached();
    done = true;
  };
  Is<DestroyAllChocolateGoal>(
      currentGoal, [&](auto& goal) { completeOnFlag(goal, state.destroyedAllChocolates); });
  if (done) return;
  Is<DestroyAllPoisonedIceGoal>(
      currentGoal, [&](auto& goal) { completeOnFlag(goal, state.destroyedAllPoisonedIce); });
  // A goal already reached stops here, which keeps the sound from repeating. It holds for forced
  // updates too: the target must have been raised first, say from 20 to 25 while currentAmount is
  // still 20. Goals without a count leave here as well while both amounts are 0, and so keep their
  // worded label.
  if (done || currentAmount == targetAmount) return;

  int n = 0;
  Is<CollectCandyGoal>(currentGoal,
                       [&](auto& goal) { n = state.collectedCandies.at(goal.candyType); }) ||
      Is<CollectElementGoal>(
          currentGoal, [&](auto& goal) { n = state.collectedElements.at(goal.elementType); }) ||
      Is<CollectSpecialBlockGoal>(
          currentGoal, [&](auto& goal) { n = GetGoalAmount(state, goal.specialBlockType); }) ||
      Is<CollectCollectableGoal>(
          currentGoal,
          [&](auto& goal) { n = state.collectedCollectables.at(goal.collectableType); }) ||
      Is<CollectCandyFromLampGoal>(currentGoal,
                                   [&](auto&) { n = state.collectedCandiesFromLamp; }) ||
      Is<CollectScarabsGoal>(currentGoal, [&](auto&) { n = state.collectedScarabs; });
  // An unchanged tally ends the update, so the label pops on real progress and not on repeated
  // calls.
  if (n == currentAmount && !forced) return;

  // Undoes what SetCompletedTick did, before the new tally is judged. If the tally already meets
  // the raised target, the block below ticks the goal again.
  if (forced) {
    isCompleted = false;
    if (auto* label = amountText.TryGet()) label->GetGameObject().SetActive(true);
    if (auto* tick = tickImage.TryGet()) tick->GetGameObject().SetActive(false);
    if (auto* cross = crossImage.TryGet()) cross->GetGameObject().SetActive(false);
  }
  currentAmount = n;
  if (n >= targetAmount) {
    // Clamped so that the remainder never goes below zero: with a target of 20, a tally of 23
    // counts as 20 and leaves 0.
    currentAmount = targetAmount;
    SetCompletedTick(true);
    PlayReached();
  }
  SetAmountLabel(std::to_string(targetAmount - currentAmount));
  // SetCompletedTick has hidden the label of a goal just reached, so in that case the pop is left
  // to the icon and the tick.
  if (auto* label = amountText.TryGet(); label && label->GetGameObject().ActiveSelf())
    Trigger(label);
}

void GoalUiElement::SetCompletedTick(bool completed) {
  isCompleted = completed;
  // The amount goes in both outcomes, because the tick or the cross takes its place.
  if (auto* label = amountText.TryGet()) label->GetGameObject().SetActive(false);
  if (completed) {
    // Shown before its trigger is set, so the pop plays on a visible tick.
    if (auto* tick = tickImage.TryGet()) tick->GetGameObject().SetActive(true);
    Trigger(image.TryGet());
    Trigger(tickImage.TryGet());
  } else if (auto* cross = crossImage.TryGet()) {
    cross->GetGameObject().SetActive(true);
  }
}

}  // namespace Palvenor::Game
