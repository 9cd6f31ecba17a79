#pragma once
// The templates of the developer cheats: the level-skip panel and the win button. A game gets
// them only when the program was built with LUMIRADEL_DEVELOPER_CHEATS, or when a test asks for
// them; screens place a cheat only where its template exists, so normal play has none.

#include <string_view>

#include "engine/core/world.hpp"
#include "game/core/developer/developer_cheats.hpp"

namespace Palvenor::App {

using Game::kLevelSkipPanelTemplate;
using Game::kWinButtonTemplate;

void RegisterDeveloperCheats(Engine::World& world);

}  // namespace Palvenor::App
