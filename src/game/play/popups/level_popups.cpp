/*
 * Gathers the registrations of several popup templates behind one call, handing the same world to
 * each popup's own function.
 */
#include "game/play/popups/level_popups.hpp"

#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/play/popups/exit_game_popup.hpp"
#include "game/play/popups/in_game_settings_popup.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/play/popups/regen_level_popup.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"

namespace Palvenor::Game {

// The lose and out-of-moves popups are not among these: their own registration functions have to
// be called separately.
void RegisterLevelPlayPopupTemplates(Engine::World& world) {
  RegisterLevelGoalsPopupTemplate(world);
  RegisterInGameSettingsPopupTemplate(world);
  RegisterExitGamePopupTemplate(world);
  RegisterRegenLevelPopupTemplate(world);
  RegisterSpecialCandiesAwardPopupTemplate(world);
  Popups::RegisterBuyBoostersPopupTemplate(world);
}

}  // namespace Palvenor::Game
