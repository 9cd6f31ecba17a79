/*
 * Checks in a simulated world that opening one reward tooltip closes the other, that an open one
 * closes after its set time, and that a prize list fills the slots from the front. The fixture
 * puts two tooltips on separate canvases and advances the world frame by frame, and the checks
 * read whether the content object is active.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/core/tooltip.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {
namespace {

constexpr double kFrame = 1.0 / 60;

class IconsByKind final : public IRewardIconSource {
 public:
  std::string GetRewardSprite(Common::DailyBonusType type) override {
    return type == Common::DailyBonusType::Bomb ? "Ui/Bomb" : "Ui/Coin";
  }
};

class TooltipTest : public ::testing::Test {
 protected:
  TooltipTest() {
    RegisterTooltipTemplates(world);
    first = Make();
    second = Make();
    Step(1);  // they start hidden
  }

  TooltipReward* Make() {
    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    return world.Instantiate(TooltipReward::kTemplate, &canvas).GetComponent<TooltipReward>();
  }
  // The 1e-9 keeps rounding in the running sum from adding a frame: Step(1) is 60 frames of 1/60,
  // not 61.
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Frame(kFrame, {});
  }
  static bool Shown(const TooltipBase& tooltip) { return tooltip.tooltipContent->ActiveSelf(); }

  Engine::World world;
  TooltipReward* first = nullptr;
  TooltipReward* second = nullptr;
};

TEST_F(TooltipTest, OpeningOneHidesTheOtherAndEachHidesThreeSecondsAfterItOpened) {
  EXPECT_FALSE(Shown(*first));
  first->ShowTooltip().Forget();
  EXPECT_TRUE(Shown(*first));
  Step(1);
  second->ShowTooltip().Forget();
  EXPECT_FALSE(Shown(*first)) << "only one is open at a time";
  EXPECT_TRUE(Shown(*second));
  // The first tooltip opened a second earlier, so its own delay ends before this one's and must
  // not close the second.
  Step(TooltipBase::kShowSeconds - kFrame);
  EXPECT_TRUE(Shown(*second));
  Step(2 * kFrame);
  EXPECT_FALSE(Shown(*second));
}

TEST_F(TooltipTest, ARewardListFillsOneSlotAPrizeAndHidesTheRest) {
  IconsByKind icons;
  // Coins3 is not Bomb, so the icon source answers with the coin sprite.
  first->SetInfo({{Common::DailyBonusType::Coins3, 250}, {Common::DailyBonusType::Bomb, 2}}, icons);
  ASSERT_EQ(first->rewardTooltipIcons.size(), 4u);
  EXPECT_EQ(first->rewardTooltipIcons[0]->SpriteName(), "Ui/Coin");
  EXPECT_EQ(first->rewardTooltipText[0]->GetText(), "250");
  EXPECT_EQ(first->rewardTooltipIcons[1]->SpriteName(), "Ui/Bomb");
  EXPECT_EQ(first->rewardTooltipText[1]->GetText(), "2");
  for (std::size_t slot = 0; slot < 4; ++slot)
    EXPECT_EQ(first->rewardTooltipIcons[slot]->GetGameObject().ActiveSelf(), slot < 2) << slot;
}

}  // namespace
}  // namespace Palvenor::Game
