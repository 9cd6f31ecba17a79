/*
 * Fills a world with the game's sorting layers, templates and scenes by calling each part's own
 * registration in turn. Whether the cheats are registered is settled at compile time, and when
 * they are off the discarded call needs no definition to link.
 */
#include "app/game_registry.hpp"

#include "app/developer_cheats.hpp"
#include "app/game_mechanics.hpp"
#include "app/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/board/board_templates.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/menus/menu_templates.hpp"
#include "game/menus/pre_level_popups.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/popups/end_popups.hpp"
#include "game/play/popups/level_popups.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/skin/templates/framework_templates.hpp"
#include "game/tutorials/tutorials_template.hpp"

namespace Palvenor::App {

void RegisterGame(Engine::World& world) {
  // A world without a render system skips the layers but still gets the templates and scenes.
  if (auto* render = world.GetSystem<Engine::RenderSystem>())
    render->SetSortingLayers(
        {"Default", "Background", "Board", "Pieces", "Effects", "UI", "Overlay"});
  Game::RegisterFrameworkTemplates(world);
  Core::RegisterSoundTemplates(world);
  Game::RegisterCoreGameplayTemplate(world);
  Game::Tutorials::RegisterTutorialTemplates(world);
  Game::RegisterLevelPlayPopupTemplates(world);
  Game::RegisterMenuTemplates(world);
  Game::Popups::RegisterEndOfLevelPopupTemplates(world);
  Game::Popups::RegisterPreLevelPopupTemplates(world);
  Game::Popups::RegisterRewardPopupTemplate(world);
  RegisterBootScene(world);
  RegisterMenuScene(world);
  // Passes the function and not a finished list, so no mechanic is made by this line itself and
  // each call to it can give a list of its own.
  Game::Common::RegisterBoardTemplates(world, MakeGameMechanics);
  // Cheats exist only in a developer build; a player's game never has them.
  if constexpr (Game::DeveloperCheatsBuilt()) RegisterDeveloperCheats(world);
}

}  // namespace Palvenor::App
