#pragma once
// The one popup through which the meta-game's prizes reach the player: the daily bonus, rewarded
// ads, the spin wheel, the level chest, the bonus rush and the season pass. Handing it the prizes
// grants them all at once, before anything is shown; then it reveals its title, an optional
// chest, the prizes with their amounts and a bottom label one after another. A tap shows the
// rest at once, and a tap after the reveal closes it. However many prizes come, it lays them out
// in rows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/model/reward_popup_item.hpp"
#include "game/player/reward_presenter.hpp"
#include "game/player/reward_view.hpp"

namespace Palvenor::Game::Popups {

class RewardPopup : public Core::Popup, public IRewardView {
  LUMI_COMPONENT(RewardPopup)
 public:
  static constexpr const char* kTemplate = "Popups/RewardPopup";
  // Played as each prize appears, and as the coins start to rain.
  static constexpr const char* kPrizeSound = "StarProgressBar";
  static constexpr const char* kCoinRainSound = "coin_drop";

  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> label;
  std::vector<Engine::Ref<Engine::Image>> rewards;
  std::vector<Engine::Ref<Engine::Text>> rewardCountLabels;
  Engine::Ref<Engine::Image> chestIcon;
  // The chest's place in the window, shown with it: without the chest it takes no room.
  Engine::Ref<Engine::GameObject> chestHolder;
  Engine::Ref<Engine::GameObject> chestIconBackgroundParticles;
  Engine::Ref<Engine::GameObject> chestIconForegroundParticles;
  std::string coinsIcon;
  std::string lollipopIcon;
  std::string bombIcon;
  std::string crossIcon;
  std::string colorBombIcon;
  std::string lineBonusIcon;
  std::string bombBonusIcon;
  std::string colorBombBonusIcon;
  Engine::Ref<Engine::UiParticles> coinsParticles;

  float delayBeforeAllElements = 0.3f;
  float delayAfterTitle = 0.3f;
  float titleAppearanceTime = 0.3f;
  float rewardsAppearanceTime = 0.15f;
  float delayAfterRewardAppearance = 0.15f;
  float delayBeforeBottomLabelAppearance = 0.15f;
  float bottomLabelAppearanceTime = 0.3f;
  float chestAppearanceTime = 0.3f;
  float delayAfterCestAppearanceTime = 0.3f;
  float delayCoinsParticles = 1;

  // The rows the slots stand in: the template's first row is copied when more are needed.
  Engine::Ref<Engine::GameObject> rewardRows;
  int slotsPerRow = 4;
  // With more rows than this the slots shrink, so that the popup still fits the screen.
  int rowsAtFullSize = 3;

  // Shows the prizes in the slots and grants them.
  void SetRewards(std::vector<RewardPopupItem> items) override;
  // Shows the prizes without granting them: the caller has granted them already.
  void PrepareRewards(std::vector<RewardPopupItem> items) override;
  void SetSpecialTitle(std::string_view titleText);
  Engine::Task<> ShowAllElements(bool withChest, std::string chestIconSprite);
  // With the chest's own picture, when there is a chest.
  Engine::Task<> ShowAllElements(bool withChest) override { return ShowAllElements(withChest, {}); }
  void OnClick();
  std::string GetRewardSprite(RewardPopupItemType type) const;

  bool IsRevealed() const { return _showAllElementsCompleted; }
  const std::vector<RewardPopupItem>& Items() const { return _rewardItems; }

 private:
  void PrepareSlots(std::size_t count);
  void FitRows(int rows);
  Engine::Task<> StartCoinRain();
  Engine::Task<> ShowChest(std::string sprite);

  bool _showAllElementsCompleted = false;
  bool _skipAllElementsAppearance = false;
  std::vector<RewardPopupItem> _rewardItems;
};

// A prize slot of the reward popup: its picture and its amount.
class RewardSlot : public Engine::Component {
  LUMI_COMPONENT(RewardSlot)
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> count;
  // The part that shrinks when many rows must fit.
  Engine::Ref<Engine::GameObject> art;
};

// Shows prizes through the reward popup, on the level-play screen while it is showing, else on
// the first scene whose canvas is active.
class RewardPopupPresenter final : public IRewardPresenter {
 public:
  explicit RewardPopupPresenter(Engine::World& world) : world_(world) {}
  void Grant(const std::vector<RewardPopupItem>& lines) override;
  Engine::Task<> Show(std::vector<RewardPopupItem> lines, RewardTitle title) override;

 private:
  Engine::World& world_;
};

void RegisterRewardPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
