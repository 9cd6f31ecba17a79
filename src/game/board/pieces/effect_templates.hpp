#pragma once
// The templates of the board's effects, drawn with the board's art: a gem bursts into shards of
// its colour with a puff and a sparkle, a stripe fires a beam along its line, a wrapped gem a
// shock ring, a colour bomb its rays. Each effect goes back to its pool when it has played.

#include <string>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Common {

inline constexpr const char* kHorizontalBeamTemplate = "Fx/HorizontalStripe";
inline constexpr const char* kVerticalBeamTemplate = "Fx/VerticalStripe";
inline constexpr const char* kShockRingTemplate = "Fx/WrappedBlast";
inline constexpr const char* kColorBombRaysTemplate = "Fx/ColorBombBlast";
inline constexpr const char* kBigBombTemplate = "Fx/BigBombBlast";
inline constexpr const char* kSpawnTemplate = "Fx/Spawn";
// A bomb gem whose count has run out goes off: a hot flash, a ring, embers and smoke.
inline constexpr const char* kBombGemFuseBlastTemplate = "Fx/BombGemFuseBlast";

// "Fx/RedBurst", "Fx/RedBombGemBurst", "Fx/RedScarabBurst".
std::string BurstTemplate(CandyColor color);
std::string BombGemBurstTemplate(CandyColor color);
std::string ScarabBurstTemplate(CandyColor color);

void RegisterEffectTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Common
