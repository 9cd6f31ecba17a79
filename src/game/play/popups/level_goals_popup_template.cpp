// The goals popup's look: "Goals" on the ribbon over a tan well holding the goal widgets in a row
// and, beside them, a star with the score to reach; a level that asks only for a score shows a
// large star with the score under it instead.

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

constexpr float kWellHeight = 340;
constexpr float kGoalSpacing = 26;
constexpr glm::vec2 kScoreItemSize{220, 200};
constexpr glm::vec2 kStarSize{120, 120};
constexpr float kScoreTextSize = 48;
constexpr glm::vec2 kOnlySize{600, 300};
constexpr glm::vec2 kBigStarSize{180, 180};
constexpr float kBigScoreTextSize = 72;
constexpr float kCaptionHeight = 60;

// A star with a score under it.
Engine::Text& ScoreItem(Engine::GameObject& item, glm::vec2 starSize, float textSize,
                        float top = 0) {
  auto& star = skin::Picture(item, "Star", "Ui/Star", starSize);
  star.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  star.GetTransform().SetPivot({0.5f, 1});
  star.GetTransform().SetAnchoredPosition({0, -top});
  auto& score = skin::Label(item, "Score", "0", textSize);
  score.GetTransform().SetAnchors({0, 0}, {1, 0});
  score.GetTransform().SetPivot({0.5f, 0});
  score.GetTransform().SetSizeDelta({0, textSize * 1.3f});
  return score;
}

}  // namespace

void RegisterLevelGoalsPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(LevelGoalsPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<LevelGoalsPopup>();
    popup.goalPrefab = kGoalWidgetTemplate;
    skin::Dialog dialog(root, Tr(texts::GoalsTitle));

    // The widgets in a row of their own and the score to reach after them, or the score alone.
    auto& well = dialog.Row("Goals", kWellHeight);
    skin::CentredRow(well, kGoalSpacing);
    auto& widgets = skin::Node(well, "Widgets", {0, kScoreItemSize.y});
    skin::CentredRow(widgets, kGoalSpacing);
    widgets.AddComponent<Engine::ContentSizeFitter>().horizontalFit =
        Engine::ContentSizeFitter::Fit::PreferredSize;
    popup.goalGroup = widgets;
    auto& scoreGoal = skin::Node(well, "ScoreGoal", kScoreItemSize);
    popup.scoreGoalAmountText = ScoreItem(scoreGoal, kStarSize, kScoreTextSize);
    popup.scoreGoalGroup = scoreGoal;

    auto& only = skin::Node(well, "ScoreOnly", kOnlySize);
    auto& caption = skin::InkLabel(only, "Caption", Tr(texts::ScoreToReach), skin::kBodyTextSize);
    caption.GetTransform().SetAnchors({0, 1}, {1, 1});
    caption.GetTransform().SetPivot({0.5f, 1});
    caption.GetTransform().SetSizeDelta({0, kCaptionHeight});
    popup.scoreGoalOnlyItemText =
        ScoreItem(only, kBigStarSize, kBigScoreTextSize, kCaptionHeight + 10);
    popup.scoreGoalOnlyItem = only;
    only.SetActive(false);
  });
}

}  // namespace Palvenor::Game
