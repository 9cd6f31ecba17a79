#pragma once
// Stands in for the reward popup: grants coin lines at once, as the popup does before it shows
// anything, records what it was given, and stays open until a test closes it.

#include <vector>

#include "engine/core/world.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/reward_presenter.hpp"

namespace Palvenor::Game::Testing {

class RewardPresenterStub final : public IRewardPresenter {
 public:
  struct Shown {
    std::vector<Popups::RewardPopupItem> lines;
    RewardTitle title;
  };

  void Grant(const std::vector<Popups::RewardPopupItem>& lines) override {
    for (const auto& line : lines) {
      if (line.type == Popups::RewardPopupItemType::Coins) {
        Common::PuzzleMatchManager::instance->coinsSystem->BuyCoins(line.amount);
      }
    }
  }
  Engine::Task<> Show(std::vector<Popups::RewardPopupItem> lines, RewardTitle title) override {
    shown.push_back({std::move(lines), title});
    auto isClosed = [this] { return closed; };
    co_await Engine::WaitUntil(isClosed);
  }

  std::vector<Shown> shown;
  bool closed = false;
};

}  // namespace Palvenor::Game::Testing
