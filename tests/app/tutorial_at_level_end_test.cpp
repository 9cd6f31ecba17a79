// A tutorial that waits on the player while the level ends under it: on level 6 the Lollipop's
// tutorial points at its button, the player plays on with moves of their own instead and wins,
// and the tutorial's text, veil and hand are gone through the finale and under the win popup.
// Not completed, it shows again at the level's next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/autoplay_bots.hpp"
#include "app/board_view.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/store/key_value_store.hpp"
#include "game/board/game_board.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"
#include "game/play/popups/win_popup.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kFrame = 1.0 / 60;
constexpr int kLollipopLevel = 6;
constexpr const char* kLollipopKey = "Tutorial_LollipopHelperTutorial";

// What a tutorial shows: its three texts, its veil and its hand.
bool ShowsAnything(const Game::Tutorials::TutorialManager& tutorials) {
  for (const auto& prop : {tutorials.TextTop, tutorials.MiddleBottom, tutorials.MiddleCenter,
                           tutorials.GameFieldCover, tutorials.Handle})
    if (prop->ActiveInHierarchy()) return true;
  return false;
}

TEST(TutorialAtLevelEnd, ABoosterTutorialLeftWaitingLeavesTheScreenWhenTheLevelIsWon) {
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "lollipop.json";
  std::ofstream(save) << PastTheTours(kLollipopLevel).dump();
  JourneyPlayer player(save, {});
  ASSERT_NO_FATAL_FAILURE(player.EnterNextLevel());
  auto& world = player.World();
  const auto* tutorials = world.FindObjectOfType<Game::Tutorials::TutorialManager>();
  ASSERT_NE(tutorials, nullptr);
  ASSERT_TRUE(tutorials->MiddleBottom->ActiveInHierarchy()) << "the Lollipop's tutorial shows";

  // The player leaves the Lollipop alone and swaps gems, as the board lets them.
  std::mt19937_64 random(1);
  int moves = 0;
  bool ended = false;
  for (int frame = 0; frame < 60 * 120 && !world.FindObjectOfType<Game::Popups::WinPopup>();
       ++frame) {
    player.Run(kFrame);
    ended = ended || world.FindObjectOfType<Game::SpecialCandiesAwardPopup>();
    if (ended) EXPECT_FALSE(ShowsAnything(*tutorials)) << "frame " << frame << " of the finale";
    if (frame % 30 != 0 || ended) continue;
    const auto view = App::ReadBoard(world);
    if (!view || !view->ready || view->swaps.empty()) continue;
    const auto [from, to] = App::ChooseMove(App::BotKind::Greedy, *view, random);
    const glm::vec2 a = view->cells[static_cast<std::size_t>(from)].pixel;
    const glm::vec2 b = view->cells[static_cast<std::size_t>(to)].pixel;
    player.Do(fmt::format("drag {} {} {} {}", static_cast<int>(a.x), static_cast<int>(a.y),
                          static_cast<int>(b.x), static_cast<int>(b.y)));
    ++moves;
  }
  ASSERT_NE(world.FindObjectOfType<Game::Popups::WinPopup>(), nullptr)
      << "won with moves of the player's own, after " << moves;
  player.Run(1);
  EXPECT_FALSE(ShowsAnything(*tutorials)) << "under the win popup";
  EXPECT_FALSE(Engine::Prefs().HasKey(kLollipopKey)) << "the tutorial was never followed";
}

}  // namespace
}  // namespace Palvenor::Testing
