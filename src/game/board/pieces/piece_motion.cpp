/*
 * Defines the animations of a piece and the state machine that picks between them. Every motion
 * starts from a trigger that works in any state, so a new motion can interrupt the current one.
 * Landing, release and settling fall back to idle, while the held, cleared and hinted states stay
 * until another trigger comes.
 */
#include "game/board/pieces/piece_motion.hpp"

#include "game/board/pieces/tile.hpp"

namespace Palvenor::Game::Common {

using Engine::AnimationClip;
using Engine::AnimatorController;
using Engine::Ease;

namespace {

// A landing gem goes wide and short, springs up past its shape and settles.
constexpr float kLandSeconds = 0.28f;
constexpr float kLandSquashAt = 0.06f;
constexpr glm::vec2 kLandSquash{1.16f, 0.82f};
constexpr float kLandStretchAt = 0.16f;
constexpr glm::vec2 kLandStretch{0.94f, 1.07f};
// A held gem swells a little until it is let go.
constexpr float kHoldSeconds = 0.1f;
constexpr float kHeldScale = 1.12f;
// A cleared gem swells, then shrinks to nothing as it fades.
constexpr float kKillSeconds = 0.22f;
constexpr float kKillSwellAt = 0.06f;
constexpr float kKillSwellScale = 1.18f;
// A hinted gem breathes until the hint ends.
constexpr float kHintSeconds = 0.9f;
constexpr float kHintScale = 1.1f;
constexpr float kSettleSeconds = 0.12f;

// Scale goes from 1 to 1.16 wide and 0.82 high at 0.06 s, to 0.94 by 1.07 at 0.16 s, and back to 1
// at 0.28 s.
AnimationClip Land() {
  return AnimationClip("PieceLand", kLandSeconds)
      .Scale("", {{0, {1, 1}, Ease::OutQuad},
                  {kLandSquashAt, kLandSquash, Engine::kSmooth},
                  {kLandStretchAt, kLandStretch, Engine::kSmooth},
                  {kLandSeconds, {1, 1}}});
}

// Opacity stays at 1 during the swell and drops only from 0.06 s on, together with the shrinking.
AnimationClip Kill() {
  return AnimationClip("PieceKill", kKillSeconds)
      .Scale(
          "",
          {{0, 1, Ease::OutQuad}, {kKillSwellAt, kKillSwellScale, Ease::InQuad}, {kKillSeconds, 0}})
      .Fade("", {{0, 1}, {kKillSwellAt, 1, Ease::InQuad}, {kKillSeconds, 0}});
}

AnimationClip Hint() {
  return AnimationClip("PieceHint", kHintSeconds, true)
      .Scale("", {{0, 1, Engine::kSmooth},
                  {kHintSeconds / 2, kHintScale, Engine::kSmooth},
                  {kHintSeconds, 1}});
}

}  // namespace

std::shared_ptr<const AnimatorController> PieceMotionController() {
  // Built on the first call and shared from then on; it is handed out as const because a change
  // would reach every piece using it.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState("Falling", Land());
    // Ends at 1.12, the scale at which Unpressed starts, so letting go of a fully swollen piece
    // does not jump.
    c->AddState("Pressed", AnimationClip("PiecePressed", kHoldSeconds)
                               .Scale("", {{0, 1, Ease::OutQuad}, {kHoldSeconds, kHeldScale}}));
    c->AddState("Unpressed", AnimationClip("PieceUnpressed", kHoldSeconds)
                                 .Scale("", {{0, kHeldScale, Ease::OutQuad}, {kHoldSeconds, 1}}));
    c->AddState("Kill", Kill());
    c->AddState("SuggestedMatch", Hint());
    // The hint ends at once, wherever its breath was.
    c->AddState("Settle", AnimationClip("PieceSettle", kSettleSeconds).Scale("", {{0, 1}}));
    // The names come from Tile's constants, so the code that fires a trigger and this controller
    // agree on the spelling.
    for (const char* trigger :
         {Tile::kFallingTrigger, Tile::kPressedTrigger, Tile::kUnpressedTrigger, Tile::kKillTrigger,
          Tile::kSuggestedMatchTrigger, Tile::kResetTrigger})
      c->AddTrigger(trigger);
    c->AddAnyStateTransition("Falling").When(Tile::kFallingTrigger);
    c->AddAnyStateTransition("Pressed").When(Tile::kPressedTrigger);
    c->AddAnyStateTransition("Unpressed").When(Tile::kUnpressedTrigger);
    c->AddAnyStateTransition("Kill").When(Tile::kKillTrigger);
    c->AddAnyStateTransition("SuggestedMatch").When(Tile::kSuggestedMatchTrigger);
    c->AddAnyStateTransition("Settle").When(Tile::kResetTrigger);
    // Pressed, Kill and SuggestedMatch are left out on purpose: returning to Idle would end a hold
    // or a hint too early.
    for (const char* state : {"Falling", "Unpressed", "Settle"}) c->AddTransition(state, "Idle");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

}  // namespace Palvenor::Game::Common
