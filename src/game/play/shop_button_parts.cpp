/*
 * Builds the badge, plus and sparkle nodes under a bubble and hands back pointers or a reference
 * to them, so that the caller can switch or play them later.
 */
#include "game/play/shop_button_parts.hpp"

#include "engine/ui/layout.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::UI {
namespace {

constexpr float kSparkleSeconds = 0.7f;
constexpr int kSparkles = 18;

Engine::ParticleSettings LandingSparkles() {
  Engine::ParticleSettings sparkles;
  sparkles.duration = kSparkleSeconds;
  sparkles.playOnEnable = false;
  sparkles.bursts = {{.time = 0, .count = kSparkles}};
  sparkles.lifetime = {0.35f, 0.7f};
  sparkles.speed = {220, 520};
  sparkles.size = {22, 44};
  sparkles.rotation = {0, 180};
  sparkles.shape = Engine::EmitShape::Circle;
  sparkles.radius = 30;
  sparkles.drag = 2.5f;
  // Each sparkle starts at 0.4 of its size, is full at a fifth of its life and then shrinks to
  // nothing while its colour fades out.
  sparkles.sizeOverLifetime = {{0, 0.4f}, {0.2f, 1}, {1, 0}};
  sparkles.colorOverLifetime = {{0, skin::palette::kWhite},
                                {0.4f, skin::palette::kGold},
                                {1, skin::palette::kGold.WithAlpha(0)}};
  sparkles.sprite = "Ui/Sparkle";
  sparkles.additive = true;
  return sparkles;
}

}  // namespace

CountBadge AddCountBadge(Engine::GameObject& bubble, glm::vec2 offset) {
  CountBadge badge;
  badge.count = skin::Badge(bubble, "Amount", "0");
  // The skin returns the text, not the badge around it; the group to move or hide is the text's
  // parent.
  badge.countGroup = badge.count->GetGameObject().Parent();
  badge.countGroup->GetTransform().SetAnchoredPosition(offset);
  skin::Badge(bubble, "More", "");
  // The plus is looked up by name, so this string must match the one given to the badge above.
  badge.plus = bubble.FindChild("More");
  badge.plus->GetTransform().SetAnchoredPosition(offset);
  return badge;
}

Engine::UiParticles& AddPackLandingSparkles(Engine::GameObject& bubble) {
  return skin::Node(bubble, "Sparkles").AddComponent<Engine::UiParticles>(LandingSparkles());
}

}  // namespace Palvenor::Game::UI
