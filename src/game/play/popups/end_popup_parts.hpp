#pragma once
// The pieces the end-of-level popups share: the score, the well of marked goals, a row that
// centres what it holds, sparkle bursts, and a pill button with a picture beside its label.

#include <string>
#include <string_view>

#include "engine/fx/particle_emitter.hpp"
#include "game/play/popups/end_game_popup.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {

inline constexpr float kGoalsWellHeight = 190;
inline constexpr float kScoreTextSize = 96;

// Lays its children side by side in its middle.
void CentredRow(Engine::GameObject& row, float spacing);
// The score, large and dark on the cream panel.
Engine::Text& ScoreLine(skin::Dialog& dialog);
// The tan well with the copied goal widgets, and the text shown when the level had none.
void GoalsWell(skin::Dialog& dialog, EndGamePopup& popup, std::string_view scoreOnlyText);
// Sparkles of one colour bursting from a point; it plays when asked, not when shown.
Engine::ParticleSettings SparkleBurst(Engine::Color colour, float radius, int count);
Engine::GameObject& Sparkles(Engine::GameObject& parent, std::string name,
                             Engine::ParticleSettings settings);
// A pill whose label stands beside a picture; returns the button, the label through text.
Core::AnimatedButton& IconPill(Engine::GameObject& parent, std::string name, std::string sprite,
                               std::string_view label, skin::Tone tone, glm::vec2 size,
                               Engine::Text** text = nullptr);

}  // namespace Palvenor::Game::Popups
