// The goals popup's look: "Goals" on the ribbon over a tan well holding the goal widgets in a row
// and, after them, the score to reach as the HUD draws it; a level that asks only for a score shows
// it larger under a caption instead. The window is as wide and the well as tall as the goals it
// shows, and the widgets are the HUD's own size.

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

// The narrowest window, which the title's ribbon needs.
constexpr float kLeastWidth = 640;
constexpr float kDialogPadding = 60;  // the dialog's own, on either side
constexpr Engine::Padding kWellPadding{40, 40, 30, 30};
constexpr float kGoalSpacing = 26;
constexpr float kWidgetHeight = 150;
constexpr float kScoreStarSize = 112;
constexpr float kScoreTextSize = 54;
constexpr float kOnlyStarSize = 160;
constexpr float kOnlyTextSize = 80;
constexpr glm::vec2 kCaptionSize{520, 60};
constexpr float kOnlySpacing = 12;

// Makes the object as large as what its layout asks, and never narrower than the width.
void FitContent(Engine::GameObject& object, float leastWidth) {
  auto* fit = object.GetComponent<Engine::ContentSizeFitter>();
  if (!fit) fit = &object.AddComponent<Engine::ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = Engine::ContentSizeFitter::Fit::PreferredSize;
  object.AddComponent<Engine::LayoutElement>().minWidth = leastWidth;
}

}  // namespace

void RegisterLevelGoalsPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(LevelGoalsPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<LevelGoalsPopup>();
    popup.goalPrefab = kGoalWidgetTemplate;
    skin::Dialog dialog(root, Tr(texts::GoalsTitle), kLeastWidth);
    FitContent(dialog.Window(), kLeastWidth);

    // The widgets in a row of their own and the score to reach after them, or the score alone.
    auto& well = dialog.Row("Goals", 0);
    skin::CentredRow(well, kGoalSpacing).padding = kWellPadding;
    FitContent(well, kLeastWidth - 2 * kDialogPadding);
    auto& widgets = skin::Node(well, "Widgets", {0, kWidgetHeight});
    skin::CentredRow(widgets, kGoalSpacing);
    widgets.AddComponent<Engine::ContentSizeFitter>().horizontalFit =
        Engine::ContentSizeFitter::Fit::PreferredSize;
    popup.goalGroup = widgets;
    popup.scoreGoalAmountText = BuildScoreGoal(well, "ScoreGoal", kScoreStarSize, kScoreTextSize);
    popup.scoreGoalGroup = *popup.scoreGoalAmountText->GetGameObject().Parent();

    auto& only = skin::Node(well, "ScoreOnly");
    auto& column = only.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing = kOnlySpacing;
    column.childAlignment = Engine::ChildAlignment::UpperCenter;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    FitContent(only, 0);
    auto& caption = skin::InkLabel(only, "Caption", Tr(texts::ScoreToReach), skin::kBodyTextSize);
    caption.GetTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    caption.GetTransform().SetSizeDelta(kCaptionSize);
    popup.scoreGoalOnlyItemText = BuildScoreGoal(only, "Score", kOnlyStarSize, kOnlyTextSize);
    popup.scoreGoalOnlyItem = only;
    only.SetActive(false);
  });
}

}  // namespace Palvenor::Game
