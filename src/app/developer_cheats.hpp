#pragma once
// The templates of the developer cheats: the level-skip panel and the win button. A game gets
// them only when the program was built with LUMIRADEL_DEVELOPER_CHEATS, or when a test asks for
// them; screens place a cheat only where its template exists, so normal play has none.

#include <string_view>

#include "engine/core/world.hpp"

namespace Palvenor::App {

inline constexpr std::string_view kLevelSkipPanelTemplate = "Cheats/LevelSkipPanel";
inline constexpr std::string_view kWinButtonTemplate = "Cheats/WinButton";

void RegisterDeveloperCheats(Engine::World& world);

}  // namespace Palvenor::App
