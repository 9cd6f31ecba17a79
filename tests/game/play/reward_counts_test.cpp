// Prizes added to counts that a damaged or edited store has filled up to the largest int: the
// sums saturate instead of overflowing, and the counts stay at the top.

#include <gtest/gtest.h>

#include <limits>

#include "../support/game_world.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/reward_view.hpp"

namespace Palvenor::Game {
namespace {

TEST(RewardCounts, PrizesOnCountsAtTheTopSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Testing::GameWorld game;
  game.StartManager();
  using enum Popups::RewardPopupItemType;
  const std::pair<Popups::RewardPopupItemType, std::string> prizes[] = {
      {Lollipop, "num_boosters_0"},
      {Bomb, "num_boosters_1"},
      {LineBonus, "num_bonuses_0"},
      {BombBonus, "num_bonuses_1"}};
  for (const auto& [type, key] : prizes) game.Store().SetInt(key, kMax);
  for (const auto& [type, key] : prizes) {
    GrantRewardLines({{type, 5}, {type, 5}});
    EXPECT_EQ(Common::PlayerKeys::StoredInt(key), kMax) << key;
  }
}

}  // namespace
}  // namespace Palvenor::Game
