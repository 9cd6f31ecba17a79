// Every kind a level's goal can ask for has its picture in the shipped atlases, so the goal panel,
// the goals popup and the flight of a collected piece never show an empty frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/headless_game.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/model/goals.hpp"
#include "game/play/goal_ui_element.hpp"

namespace Palvenor::App {
namespace {

using namespace Game::Common;

std::vector<std::unique_ptr<Goal>> EveryGoalKind() {
  std::vector<std::unique_ptr<Goal>> goals;
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = color;
    goals.push_back(std::move(goal));
  }
  for (const ElementType element : Engine::EnumValues<ElementType>()) {
    // No goal counts an empty cell or a belt.
    if (element == ElementType::None || element == ElementType::TransporterClockwise ||
        element == ElementType::TransporterAnticlockwise)
      continue;
    auto goal = std::make_unique<CollectElementGoal>();
    goal->elementType = element;
    goals.push_back(std::move(goal));
  }
  for (const SpecialBlockType block : Engine::EnumValues<SpecialBlockType>()) {
    auto goal = std::make_unique<CollectSpecialBlockGoal>();
    goal->specialBlockType = block;
    goals.push_back(std::move(goal));
  }
  for (const CollectableType item : Engine::EnumValues<CollectableType>()) {
    auto goal = std::make_unique<CollectCollectableGoal>();
    goal->collectableType = item;
    goals.push_back(std::move(goal));
  }
  goals.push_back(std::make_unique<DestroyAllChocolateGoal>());
  goals.push_back(std::make_unique<DestroyAllPoisonedIceGoal>());
  goals.push_back(std::make_unique<CollectCandyFromLampGoal>());
  goals.push_back(std::make_unique<CollectScarabsGoal>());
  return goals;
}

TEST(GoalIcons, EveryKindAGoalCanAskForHasItsPicture) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  const auto& sprites = game.GetWorld().GetSystem<Engine::RenderSystem>()->Sprites();
  int checked = 0;
  for (const auto& goal : EveryGoalKind()) {
    const std::string icon = Game::GoalUiElement::IconOf(*goal);
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(sprites.Has(icon)) << icon;
    ++checked;
  }
  EXPECT_GT(checked, 120);
}

}  // namespace
}  // namespace Palvenor::App
