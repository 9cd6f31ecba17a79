/*
 * Builds the pieces that the end-of-level popup templates assemble: rows, the score, the goals
 * well, sparkles and icon pills. GoalsWell also stores its nodes in the popup, where
 * EndGamePopup::SetGoals later fills or shows them.
 */
#include "game/play/popups/end_popup_parts.hpp"

#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr float kGoalSpacing = 40;
constexpr float kScoreOnlyTextSize = 52;
constexpr float kPillIconShare = 0.62f;  // of the button's height

}  // namespace

// The group neither resizes nor spreads its children, so each child needs a size of its own before
// it is placed here.
void CentredRow(Engine::GameObject& row, float spacing) {
  auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
  layout.childAlignment = Engine::ChildAlignment::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  layout.controlChildWidth = false;
  layout.controlChildHeight = false;
  layout.spacing = spacing;
}

Engine::Text& ScoreLine(skin::Dialog& dialog) {
  auto& row = skin::Node(dialog.Body(), "Score", {600, kScoreTextSize * 1.2f});
  auto& score = skin::InkLabel(row, "Value", "0", kScoreTextSize);
  score.Style().wrap = false;
  return score;
}

void GoalsWell(skin::Dialog& dialog, EndGamePopup& popup, std::string_view scoreOnlyText) {
  auto& well = dialog.Row("GoalsWell", kGoalsWellHeight);
  auto& goals = skin::Node(well, "Goals");
  goals.GetTransform().Stretch();
  CentredRow(goals, kGoalSpacing);
  popup.goalGroup = goals;
  auto& scoreOnly = skin::InkLabel(well, "ScoreOnly", scoreOnlyText, kScoreOnlyTextSize);
  scoreOnly.GetTransform().Stretch(30, 10, 30, 10);
  // Hidden until SetGoals finds that the level had no goal widgets.
  scoreOnly.GetGameObject().SetActive(false);
  popup.scoreOnlyReachedText = scoreOnly.GetGameObject();
}

// Speed and spawn circle scale with the radius: 100 gives speeds from 250 to 550 and a circle of
// radius 30. Particle size and lifetime do not scale.
Engine::ParticleSettings SparkleBurst(Engine::Color colour, float radius, int count) {
  Engine::ParticleSettings burst;
  burst.duration = 1.2f;
  burst.playOnEnable = false;
  burst.bursts = {{.time = 0, .count = count}};
  burst.lifetime = {0.45f, 0.9f};
  burst.speed = {radius * 2.5f, radius * 5.5f};
  burst.size = {18, 44};
  burst.rotation = {0, 180};
  burst.shape = Engine::EmitShape::Circle;
  burst.radius = radius * 0.3f;
  burst.drag = 2.2f;
  // Each sparkle swells to full size in the first quarter of its life and then shrinks to nothing,
  // turning from white to the given colour before it fades out.
  burst.sizeOverLifetime = {{0, 0.4f}, {0.25f, 1}, {1, 0}};
  burst.colorOverLifetime = {{0, skin::palette::kWhite}, {0.45f, colour}, {1, colour.WithAlpha(0)}};
  burst.sprite = "Ui/Sparkle";
  burst.additive = true;
  return burst;
}

Engine::GameObject& Sparkles(Engine::GameObject& parent, std::string name,
                             Engine::ParticleSettings settings) {
  auto& node = skin::Node(parent, std::move(name));
  node.AddComponent<Engine::UiParticles>(std::move(settings));
  // Keeps a layout group on the parent from giving the sparkles a slot and shifting the other
  // children.
  node.AddComponent<Engine::LayoutElement>().ignoreLayout = true;
  return node;
}

Core::AnimatedButton& IconPill(Engine::GameObject& parent, std::string name, std::string sprite,
                               std::string_view label, skin::Tone tone, glm::vec2 size,
                               Engine::Text** text) {
  auto& button = skin::PillButton(parent, std::move(name), label, tone, size);
  auto* caption = button.GetGameObject().GetComponentInChildren<Engine::Text>();
  // Icon and caption are both placed from the pill's height. At 100 high the icon is 62 wide with
  // its centre at 30 + 31 = 61, and the caption starts at 30 + 62 + 10 = 102, which leaves a gap
  // of 10.
  const float icon = size.y * kPillIconShare;
  auto& picture = skin::Picture(button.GetGameObject(), "Icon", std::move(sprite), {icon, icon});
  picture.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  picture.GetTransform().SetAnchoredPosition({size.y * 0.3f + icon / 2, size.y * 0.06f});
  if (caption)
    caption->GetTransform().Stretch(size.y * 0.3f + icon + 10, size.y * 0.16f, size.y * 0.35f, 0);
  if (text) *text = caption;
  return button;
}

}  // namespace Palvenor::Game::Popups
