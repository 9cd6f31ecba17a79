/*
 * Shows one step of the season pass and pays out its prizes. The row hands the same step to two
 * cells, one for each track, and lights its glow and borders from the number of steps cleared.
 * Each cell works out from the manager whether it is received, claimable or locked, and a press
 * leads to a tooltip or to the claim. A claim is written into the manager's received collection,
 * which the cells observe to refresh their look. SetInfo has to run first, since it sets the index
 * and track that the other steps rely on.
 */
#include "game/menus/season_pass/season_pass_rows.hpp"

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/base_scene.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/glimbet_analytics.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::DailyBonusType;
using Common::SeasonPassManager;

SeasonPassManager* Pass() {
  return SeasonPassManager::Instance.TryGet();
}

// Without a manager the count is 0, so a step with an index of 1 or more comes out as locked.
int Cleared() {
  auto* pass = Pass();
  return pass ? pass->ClearedLevels.Value() : 0;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace

// ---- The reward cell

void SeasonPassRewardIcon::SetInfo(const Step& stepConfiguration, int index, bool free) {
  _free = free;
  _rewards = free ? stepConfiguration.Rewards : stepConfiguration.PassRewards;
  _index = index;
  auto* pass = Pass();
  _isReceived =
      pass && (free ? pass->IsRewardFreeReceived(index) : pass->IsRewardPassReceived(index));
  // With 3 steps cleared, index 3 can be claimed and index 4 cannot. The flag keeps this value
  // until SetInfo runs again.
  _isAvailable = Cleared() >= index;

  const std::string& custom =
      free ? stepConfiguration.FreeCustomIcon : stepConfiguration.PassCustomIcon;
  auto* image = icon.TryGet();
  auto* label = countLabel.TryGet();
  // A custom picture wins even over a chest, and neither shows an amount. A single prize reads 500
  // for coins or x3 for other types, and has no amount if it was already received when SetInfo
  // ran.
  if (!custom.empty()) {
    if (image) image->SetSprite(custom);
    if (label) label->SetText("");
  } else if (IsChest()) {
    if (image) image->SetSprite(chestIcon);
    if (label) label->SetText("");
  } else if (!_rewards.empty()) {
    const auto& reward = _rewards.front();
    if (image) image->SetSprite(GetRewardSprite(reward.type));
    if (label)
      label->SetText(_isReceived            ? std::string()
                     : IsCoins(reward.type) ? std::to_string(reward.amount)
                                            : fmt::format("x{}", reward.amount));
  } else {
    // A track that pays nothing at this step shows its cell empty.
    if (image) image->GetGameObject().SetActive(false);
    if (label) label->SetText("");
  }
  ShowClaimState();
  if (auto* tooltip = rewardTooltip.TryGet()) tooltip->SetInfo(_rewards, *this);

  if (!pass) return;
  auto& claimed = free ? pass->ReceivedFreeRewards : pass->ReceivedPassRewards;
  // The collection is shared by the cells of a track, so the added entry is ignored and the cell
  // asks about its own index.
  claimed.ObserveAdd().Subscribe(this, [this](const auto&) {
    auto* model = Pass();
    if (!model) return;
    _isReceived = _free ? model->IsRewardFreeReceived(_index) : model->IsRewardPassReceived(_index);
    ShowClaimState();
  });
}

void SeasonPassRewardIcon::ShowClaimState() {
  Show(receivedRewardIcon, _isReceived);
  Show(claimButton, !_isReceived && _isAvailable && !_rewards.empty());
}

std::string SeasonPassRewardIcon::GetRewardSprite(DailyBonusType type) {
  return PrizeIcon(type, icon ? icon->SpriteName() : std::string());
}

void SeasonPassRewardIcon::ButtonPressed() {
  // A locked chest shows what it holds, while a locked single prize, already visible, gets the
  // locked tooltip of its track. A received cell still counts as available and goes on to
  // ReceiveReward, which ends at its guard.
  if (IsChest() && !_isAvailable) {
    if (auto* tooltip = rewardTooltip.TryGet()) tooltip->ShowTooltip().Forget();
    return;
  }
  if (_isAvailable) {
    ReceiveReward().Forget();
    return;
  }
  auto* locked = _free ? freeLockedTooltip.TryGet() : passLockedTooltip.TryGet();
  if (locked) locked->ShowTooltip().Forget();
}

void SeasonPassRewardIcon::RecordClaim() {
  auto* pass = Pass();
  if (!pass) return;
  auto& claimed = _free ? pass->ReceivedFreeRewards : pass->ReceivedPassRewards;
  // The add is what the cells' observers wait for; the setter below then hands the manager the
  // full list. The check keeps a repeated claim from entering the list twice.
  if (!claimed.Contains(_index)) claimed.Add(_index);
  if (_free) {
    pass->SetReceivedFreeRewards(claimed.Items());
  } else {
    pass->SetReceivedPassRewards(claimed.Items());
  }
}

Engine::Task<> SeasonPassRewardIcon::ReceiveReward() {
  if (_isReceived || !_isAvailable || _rewards.empty()) co_return;
  auto* scene = Core::BaseScene::FirstWithActiveCanvas(GetWorld());
  if (!scene) co_return;
  // Set before the first suspension, so a second press while the popup is opening stops at the
  // guard above. With no scene the task has already ended, and the cell stays claimable.
  _isReceived = true;
  Show(receivedRewardIcon, true);
  const auto rewards = _rewards;
  const std::string chest = openedChestIcon;
  auto popup = co_await scene->OpenPopupAsync<RewardPopup>(kRewardPopup);
  std::vector<RewardPopupItem> items;
  items.reserve(rewards.size());
  for (const auto& reward : rewards) items.emplace_back(reward.type, reward.amount);
  popup->SetRewards(std::move(items));
  // Granted and recorded together: the store is saved at the end of this very frame. The cell
  // may have gone with its screen by now; its members still tell which claim this is.
  RecordClaim();
  // The same limit as IsChest: two or more prizes come out of the opened chest.
  if (rewards.size() < 2) {
    co_await popup->ShowAllElements(false);
  } else {
    co_await popup->ShowAllElements(true, chest);
  }
  co_await popup->ExecuteDialog();
  if (_free)
    if (auto* pass = Pass()) GlimbetAnalytics::PassStepClaimed(_index, pass->SeasonNumber.Value());
}

// ---- The row

void SeasonPassLevelPanel::SetInfo(const Step& step, int index) {
  const int cleared = Cleared();
  if (auto* cell = freeReward.TryGet()) cell->SetInfo(step, index, true);
  if (auto* cell = passReward.TryGet()) cell->SetInfo(step, index, false);
  if (auto* label = levelNumber.TryGet()) label->SetText(std::to_string(index - 1));
  // With 3 steps cleared, rows 4 and 5 have a full top border, which frames row 4 from above and
  // below, and row 4 alone glows. Its label reads 3, one less than its index.
  if (auto* border = topBreakActive.TryGet())
    border->fillAmount = index == cleared + 1 || index == cleared + 2 ? 1.f : 0.f;
  Show(glow, index == cleared + 1);
  auto* pass = Pass();
  if (!pass) return;
  pass->ClearedLevels.Subscribe(this, [this, index](int value) {
    for (auto& mark : clearedMarks) Show(mark, value >= index);
  });
}

Engine::Task<> SeasonPassLevelPanel::FillBorder(Engine::Ref<Engine::Image> border, bool toRight,
                                                float from, float to) {
  if (auto* image = border.TryGet()) {
    // The frame runs round the step: one border grows from its left end, the other from its
    // right end.
    image->fillOrigin = static_cast<int>(toRight ? Engine::Image::OriginHorizontal::Left
                                                 : Engine::Image::OriginHorizontal::Right);
    image->fillAmount = from;
    GetWorld()
        .Tweens()
        .Value(
            from, to, kBorderSeconds,
            [border](float v) {
              if (auto* i = border.TryGet()) i->fillAmount = v;
            },
            image)
        .SetLink(DestroyToken());
  }
  // The wait lasts as long as the tween and runs even when the border is missing, so a caller's
  // sequence keeps its timing.
  co_await Engine::Delay(kBorderSeconds, DestroyToken());
}

Engine::Task<> SeasonPassLevelPanel::AnimateFillingBorder(bool toRight) {
  co_await FillBorder(topBreakActive, toRight, 0, 1);
}

Engine::Task<> SeasonPassLevelPanel::AnimateFillingBottomBorder(bool toRight) {
  co_await FillBorder(bottomBreakActive, toRight, 0, 1);
}

Engine::Task<> SeasonPassLevelPanel::AnimateFillingOutBorder(bool toRight) {
  // The origin is the end that stays lit longest: with toRight the border shrinks back toward its
  // left end.
  co_await FillBorder(topBreakActive, toRight, 1, 0);
}

void SeasonPassLevelPanel::TurnBorderOff() {
  if (auto* border = topBreakActive.TryGet()) border->fillAmount = 0;
}

void SeasonPassLevelPanel::TurnBorderOn() {
  if (auto* border = topBreakActive.TryGet()) border->fillAmount = 1;
}

Engine::Image* SeasonPassLevelPanel::GetClearedMask() const {
  if (clearedMarks.empty()) return nullptr;
  auto* mark = clearedMarks.front().TryGet();
  return mark ? mark->GetComponent<Engine::Image>() : nullptr;
}

Engine::GameObject* SeasonPassLevelPanel::GetFreeRewardButton() const {
  auto* cell = freeReward.TryGet();
  return cell ? &cell->GetGameObject() : nullptr;
}

Engine::GameObject* SeasonPassLevelPanel::GetPassRewardButton() const {
  auto* cell = passReward.TryGet();
  return cell ? &cell->GetGameObject() : nullptr;
}

Engine::GameObject* SeasonPassLevelPanel::GetFreeRewardButtonTutorialArrow() const {
  auto* cell = freeReward.TryGet();
  return cell ? cell->GetTutorialArrow() : nullptr;
}

Engine::GameObject* SeasonPassLevelPanel::GetPassRewardButtonTutorialArrow() const {
  auto* cell = passReward.TryGet();
  return cell ? cell->GetTutorialArrow() : nullptr;
}

}  // namespace Palvenor::Game::Popups
