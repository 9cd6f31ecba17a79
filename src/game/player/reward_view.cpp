#include "game/player/reward_view.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/core/sound/sound_player.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BonusType;
using Common::BoosterType;
using Popups::RewardPopupItemType;

// Held counts come from the store, saturated to an int; the sum is saturated the same way.
int Added(int held, int amount) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + amount,
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A booster prize is heard as coins are, and written plainly: the store saves it with the frame,
// and the booster bar reads it when it is next built.
void IncreaseBoosters(BoosterType type, int amount) {
  const std::string key = Common::PlayerKeys::BoosterCount(type);
  if (auto* sound = Engine::World::Current().FindObjectOfType<Core::ISoundPlayer>(true))
    sound->PlaySound(kBoosterSound);
  Engine::Prefs().SetInt(key, Added(Common::PlayerKeys::StoredInt(key), amount));
}

}  // namespace

void GrantRewardLine(const Popups::RewardPopupItem& line) {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const auto bonus = [&](BonusType type) {
    if (app)
      app->SetBonusCount(type,
                         Added(Common::PuzzleMatchManager::GetBonusesCount(type), line.amount));
  };
  switch (line.type) {
    case RewardPopupItemType::Coins:
      if (auto* wallet = app ? app->coinsSystem.TryGet() : nullptr) wallet->BuyCoins(line.amount);
      break;
    case RewardPopupItemType::Lollipop:
      IncreaseBoosters(BoosterType::Lollipop, line.amount);
      break;
    case RewardPopupItemType::Bomb:
      IncreaseBoosters(BoosterType::Bomb, line.amount);
      break;
    case RewardPopupItemType::Cross:
      IncreaseBoosters(BoosterType::Cross, line.amount);
      break;
    case RewardPopupItemType::ColorBomb:
    case RewardPopupItemType::ColorBombBonus:
      bonus(BonusType::ColorBomb);
      break;
    case RewardPopupItemType::LineBonus:
      bonus(BonusType::Line);
      break;
    case RewardPopupItemType::BombBonus:
      bonus(BonusType::Bomb);
      break;
  }
}

void GrantRewardLines(const std::vector<Popups::RewardPopupItem>& lines) {
  for (const auto& line : lines) GrantRewardLine(line);
}

}  // namespace Palvenor::Game
