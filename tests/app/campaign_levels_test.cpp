// Every shipped level, played through once by the greedy player from the seed stored for it in
// assets/levels/winning_seeds.csv: the level loads, the game wins it without an error, and every
// picture the board, the HUD, its goals and its tutorial show and every sound the board may play
// is in the shipped atlases and sound bank. The levels run in shards of ten, each a test of its
// own, so that the whole campaign plays in parallel.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/autoplay.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/ui/image.hpp"
#include "game/board/game_board.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::Testing {
namespace {

constexpr int kLevels = 120;
constexpr int kLevelsPerShard = 10;

std::map<int, std::uint64_t> WinningSeeds() {
  std::map<int, std::uint64_t> seeds;
  std::ifstream file(LUMIRADEL_WINNING_SEEDS);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.starts_with("level")) continue;
    std::istringstream row(line);
    int level = 0;
    char comma = 0;
    std::uint64_t seed = 0;
    if (row >> level >> comma >> seed && comma == ',') seeds[level] = seed;
  }
  return seeds;
}

// What a level's game was found to lack, gathered over every rest of its board.
class CampaignLevelAudit {
 public:
  explicit CampaignLevelAudit(int level) : level_(level) {}

  void AtRest(Engine::World& world, Game::Common::GameBoard& board) {
    const auto& sprites = world.GetSystem<Engine::RenderSystem>()->Sprites();
    auto picture = [&](const std::string& name, const char* what) {
      if (!name.empty() && !sprites.Find(name)) missing_.insert(fmt::format("{} {}", what, name));
    };
    for (const auto* renderer : world.FindObjectsOfType<Engine::SpriteRenderer>())
      picture(renderer->SpriteName(), "picture");
    for (const auto* image : world.FindObjectsOfType<Engine::Image>())
      picture(image->SpriteName(), "picture");
    if (seen_) return;
    seen_ = true;
    for (const auto& goal : board.level.goals)
      if (goal) picture(Game::GoalUiElement::IconOf(*goal), "goal picture");
    auto& bank = Engine::SoundBank::Of(world);
    auto sound = [&](const std::string& name) {
      if (!bank.Find(name)) missing_.insert("sound " + name);
    };
    for (const std::string& name : board.gameSounds) sound(name);
    for (const std::string& name : Core::BaseSounds()) sound(name);
    CheckTutorial(world, picture);
  }

  const std::set<std::string>& Missing() const { return missing_; }

 private:
  template <class Picture>
  void CheckTutorial(Engine::World& world, Picture& picture) {
    bool found = false;
    for (const auto* tutorial : world.FindObjectsOfType<Game::Tutorials::TutorialBase>(true))
      found = found || tutorial->TutorialLevel == level_;
    if (!found) return;
    // The cover, the hand and the text panels, shown or not yet.
    auto* manager = world.FindObjectOfType<Game::Tutorials::TutorialManager>(true);
    if (!manager) {
      missing_.insert("the tutorials' props");
      return;
    }
    for (const auto* renderer :
         manager->GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
      picture(renderer->SpriteName(), "tutorial picture");
    for (const auto* image : manager->GetGameObject().GetComponentsInChildren<Engine::Image>(true))
      picture(image->SpriteName(), "tutorial picture");
  }

  int level_;
  bool seen_ = false;
  std::set<std::string> missing_;
};

class CampaignShard : public ::testing::TestWithParam<int> {};

TEST_P(CampaignShard, EveryLevelIsWonFromItsSeedWithEveryPictureAndSound) {
  const auto seeds = WinningSeeds();
  const int first = GetParam() * kLevelsPerShard + 1;
  for (int level = first; level < first + kLevelsPerShard; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ASSERT_TRUE(seeds.contains(level)) << "no winning seed is stored";
    CampaignLevelAudit audit(level);
    App::AutoplayOptions options;
    options.bot = App::BotKind::Greedy;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.atRest = [&](Engine::World& world, Game::Common::GameBoard& board) {
      audit.AtRest(world, board);
    };
    const auto game = App::PlayGame(level, seeds.at(level), options);
    std::string errors;
    for (const auto& error : game.errors) errors += error + "\n";
    EXPECT_TRUE(game.errors.empty()) << errors;
    EXPECT_FALSE(game.stuck);
    EXPECT_GT(game.moves, 0) << "the level never got going";
    EXPECT_TRUE(game.won) << "lost after " << game.moves << " moves with " << game.score;
    std::string missing;
    for (const auto& what : audit.Missing()) missing += what + "\n";
    EXPECT_TRUE(audit.Missing().empty()) << "missing:\n" << missing;
  }
}

std::string ShardName(const ::testing::TestParamInfo<int>& info) {
  const int first = info.param * kLevelsPerShard + 1;
  return fmt::format("Levels{}To{}", first, first + kLevelsPerShard - 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignShard, ::testing::Range(0, kLevels / kLevelsPerShard),
                         ShardName);

}  // namespace
}  // namespace Palvenor::Testing
