#pragma once
// The templates of the board's effects, drawn with the board's art: a gem bursts into shards of
// its colour with a puff and a sparkle, a stripe fires a beam along its line, a wrapped gem a
// shock ring, a colour bomb its rays. Each effect goes back to its pool when it has played.

#include <string>

#include "engine/fx/particle_system.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

inline constexpr const char* kHorizontalBeamTemplate = "Fx/HorizontalStripe";
inline constexpr const char* kVerticalBeamTemplate = "Fx/VerticalStripe";
inline constexpr const char* kShockRingTemplate = "Fx/WrappedBlast";
inline constexpr const char* kColorBombRaysTemplate = "Fx/ColorBombBlast";
inline constexpr const char* kBigBombTemplate = "Fx/BigBombBlast";
inline constexpr const char* kSpawnTemplate = "Fx/Spawn";
// A bomb gem whose count has run out goes off: a hot flash, a ring, embers and smoke.
inline constexpr const char* kBombGemFuseBlastTemplate = "Fx/BombGemFuseBlast";

// The light of a gem's colour, the highlight of its art, that its shards and rays carry.
Engine::Color GlintOf(CandyColor color);

// "Fx/RedBurst", "Fx/RedBombGemBurst", "Fx/RedScarabBurst".
std::string BurstTemplate(CandyColor color);
std::string BombGemBurstTemplate(CandyColor color);
std::string ScarabBurstTemplate(CandyColor color);

void RegisterEffectTemplates(Engine::World& world);

// The parts every effect is made of, for the effects of other pieces: particles on the effects'
// layer, settings that fade out over a particle's life, a puff and a ring of sparkles.
Engine::ParticleSystem& AddParticles(Engine::GameObject& parent, const char* name,
                                     Engine::ParticleSettings settings);
Engine::ParticleSettings FadingParticles(std::string sprite, Engine::Color color);
void AddPuff(Engine::GameObject& root, Engine::Color tint);
void AddSparkles(Engine::GameObject& root, Engine::Color tint, int count, float reach);
// A block's burst: chips of its tint that fall away, a puff and sparkles, back to its pool after
// a while.
void BuildChipBurst(Engine::GameObject& root, Engine::Color tint);
// Sparkles rising round a cell over a puff, for a change of state rather than a break.
void BuildGlint(Engine::GameObject& root, Engine::Color tint, float seconds);
// The glow of a charged generator: a halo that swells and settles in a loop with sparkles rising
// from it. It stays until the generator hands it back.
void BuildChargedGlow(Engine::GameObject& root, Engine::Color tint);
// A spark that flies from a generator to a gem with a trail of sparkles and fades out shortly
// after it lands.
void BuildSpark(Engine::GameObject& root, Engine::Color tint, std::string sprite = "Fx/Sparkle");

}  // namespace Palvenor::Game::Common
