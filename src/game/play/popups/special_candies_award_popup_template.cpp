// The bonus phase's banner: the win on a pink ribbon over a cream card that shows the special
// pieces the moves left become, glowing and bobbing, with gold sparkles bursting behind.

#include <array>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

constexpr glm::vec2 kCardSize{880, 430};
constexpr float kRibbonWidth = 760;
constexpr glm::vec2 kPiecesSize{600, 150};
constexpr float kPiecesY = 40;
constexpr glm::vec2 kPieceSize{140, 140};
constexpr glm::vec2 kGlowSize{620, 320};
constexpr float kGlowAlpha = 0.45f;
constexpr float kBodyHeight = 120;
constexpr float kBodyY = 40;
constexpr float kBobSeconds = 1.2f;
// Left to right. The loop and the phase step follow the array's length; the 600-wide row has room
// for at most four 140-wide slots.
constexpr std::array kPieces{"Game/BlueHorizontalStriped", "Game/ColorBomb", "Game/RedWrapped"};

// The 28 sparkles leave at 0.1 s and live at most 1.2 s, so the last is gone by 1.3 s, inside the
// 1.5 s the banner shows.
Engine::ParticleSettings Burst() {
  Engine::ParticleSettings burst;
  burst.duration = 1.5f;
  burst.bursts = {{.time = 0.1f, .count = 28}};
  burst.lifetime = {0.6f, 1.2f};
  burst.speed = {300, 700};
  burst.size = {26, 56};
  burst.rotation = {0, 180};
  burst.shape = Engine::EmitShape::Circle;
  burst.radius = 120;
  burst.drag = 1.8f;
  // A sparkle that lives 1 s grows from 0.3 of its size to full in 0.2 s, then shrinks to nothing.
  burst.sizeOverLifetime = {{0, 0.3f}, {0.2f, 1}, {1, 0}};
  // The last stop is gold at zero alpha, so a sparkle keeps its hue while it fades.
  burst.colorOverLifetime = {{0, skin::palette::kWhite},
                             {0.5f, skin::palette::kGold},
                             {1, skin::palette::kGold.WithAlpha(0)}};
  burst.sprite = "Ui/Sparkle";
  burst.additive = true;
  return burst;
}

void Pieces(Engine::GameObject& card) {
  // Glow, row and sparkles share kPiecesY, so moving the pieces takes the light with them.
  skin::Glow(card, "Glow", kGlowSize, kGlowAlpha).GetTransform().SetAnchoredPosition({0, kPiecesY});
  auto& row = skin::Node(card, "Pieces", kPiecesSize);
  row.GetTransform().SetAnchoredPosition({0, kPiecesY});
  skin::CentredRow(row, 40);
  for (std::size_t i = 0; i < kPieces.size(); ++i) {
    // The row places the slot; the piece bobs inside it.
    auto& slot = skin::Node(row, "Slot", kPieceSize);
    auto& piece = skin::Picture(slot, "Piece", kPieces[i], kPieceSize);
    auto& bob = piece.GetGameObject().AddComponent<Engine::Bob>();
    bob.period = kBobSeconds;
    // The phases come out as 0, 0.33 and 0.67, so the pieces bob out of step; without the float
    // casts integer division would give 0 for each.
    bob.phase = static_cast<float>(i) / static_cast<float>(kPieces.size());
  }
}

}  // namespace

void RegisterSpecialCandiesAwardPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(SpecialCandiesAwardPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    root.GetTransform().MakeRect();
    root.GetTransform().Stretch();
    root.AddComponent<SpecialCandiesAwardPopup>();
    auto& card = skin::Node(root, "Window", kCardSize);
    skin::Panel(card);
    Pieces(card);
    skin::Node(card, "Sparkles")
        .AddComponent<Engine::UiParticles>(Burst())
        .GetTransform()
        .SetAnchoredPosition({0, kPiecesY});
    auto& body = skin::InkLabel(card, "Text", Tr(texts::AwardBody), skin::kBodyTextSize);
    body.GetTransform().SetAnchors({0, 0}, {1, 0});
    body.GetTransform().SetPivot({0.5f, 0});
    // The anchors span the card's width, so the width is relative: 880 - 100 = 780, a margin of 50
    // on each side.
    body.GetTransform().SetSizeDelta({-100, kBodyHeight});
    body.GetTransform().SetAnchoredPosition({0, kBodyY});
    // Ribbon returns a component on a child, so the parent is taken to move the whole ribbon and
    // not the title alone.
    auto& ribbon =
        *skin::Ribbon(card, Tr(texts::AwardTitle), kRibbonWidth).GetGameObject().Parent();
    ribbon.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  });
}

}  // namespace Palvenor::Game
