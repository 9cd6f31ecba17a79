// The goal widget: the goal's icon with the amount still to collect at its lower right, where
// a tick (reached) or a cross (missed) takes the amount's place; and the score goal, a star with
// the score beside it in the amount's lettering.

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/hud_motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;

constexpr glm::vec2 kWidgetSize{150, 150};
constexpr glm::vec2 kIconSize{112, 112};
constexpr glm::vec2 kIconAt{-8, 10};
constexpr glm::vec2 kAmountSize{110, 64};
// Shared by the amount, the tick and the cross, which replace one another on the same spot; moving
// one alone would make the mark jump.
constexpr glm::vec2 kMarkAt{40, -40};
constexpr float kAmountTextSize = 54;
constexpr glm::vec2 kTickSize{72, 60};
constexpr glm::vec2 kCrossSize{60, 60};
constexpr float kScoreGap = 10;
constexpr float kScoreLineHeight = 1.3f;  // of the text size

// Builds the parts and hands their references to the GoalUiElement, which reaches them through
// these and not by name. The red picture and the "0" are placeholders until Fill sets the goal's
// own.
void BuildGoalWidget(GameObject& root) {
  root.GetTransform().MakeRect();
  root.GetTransform().SetSizeDelta(kWidgetSize);
  auto& widget = root.AddComponent<GoalUiElement>();

  auto& icon = skin::Picture(root, "Icon", "Game/Red", kIconSize);
  icon.GetTransform().SetAnchoredPosition(kIconAt);
  // Must be the same trigger name that GoalUiElement sets, or the icon would not pop.
  PopMotion(icon.GetGameObject(), kGoalAchievedTrigger);
  widget.image = icon;

  auto& amount = skin::Label(root, "Amount", "0", kAmountTextSize);
  auto& place = amount.GetTransform();
  // Both anchors sit at the parent's centre, so the offset below is measured from there.
  place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  place.SetSizeDelta(kAmountSize);
  place.SetAnchoredPosition(kMarkAt);
  PopMotion(amount.GetGameObject(), kGoalAchievedTrigger);
  widget.amountText = amount;

  auto& tick = skin::Picture(root, "Tick", "Ui/Tick", kTickSize);
  tick.GetTransform().SetAnchoredPosition(kMarkAt);
  PopMotion(tick.GetGameObject(), kGoalAchievedTrigger);
  tick.GetGameObject().SetActive(false);
  widget.tickImage = tick;

  auto& cross = skin::Picture(root, "Cross", "Ui/Cross", kCrossSize);
  cross.GetTransform().SetAnchoredPosition(kMarkAt);
  // The cross gets no PopMotion: SetCompletedTick just shows it when a goal is missed.
  cross.GetGameObject().SetActive(false);
  widget.crossImage = cross;
}

}  // namespace

// Returns the score text so that the caller can update it. The row starts with no width of its own
// and takes it from its contents.
Engine::Text& BuildScoreGoal(GameObject& parent, std::string name, float starSize, float textSize) {
  auto& item = skin::Node(parent, std::move(name), {0, starSize});
  auto& row = skin::CentredRow(item, kScoreGap);
  // The row sizes its children from their preferred sizes, which is why the star and the score
  // carry LayoutElements.
  row.controlChildWidth = row.controlChildHeight = true;
  auto& fit = item.AddComponent<Engine::ContentSizeFitter>();
  fit.horizontalFit = Engine::ContentSizeFitter::Fit::PreferredSize;
  auto& star = skin::Picture(item, "Star", "Ui/Star", {starSize, starSize});
  auto& starPlace = star.GetGameObject().AddComponent<Engine::LayoutElement>();
  starPlace.preferredWidth = starPlace.preferredHeight = starSize;
  auto& score = skin::Label(item, "Score", "0", textSize);
  // Without wrapping, a longer score widens the row instead of breaking into a second line.
  score.Style().wrap = false;
  // A text size of 50 reserves a height of 65.
  score.GetGameObject().AddComponent<Engine::LayoutElement>().preferredHeight =
      textSize * kScoreLineHeight;
  return score;
}

void RegisterGoalWidgetTemplate(Engine::World& world) {
  world.RegisterTemplate(kGoalWidgetTemplate, BuildGoalWidget);
}

}  // namespace Palvenor::Game
