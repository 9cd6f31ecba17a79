/*
 * Lays the prizes out in slots and reveals them step by step, in a coroutine that a tap can
 * shorten. PrepareRewards must run first: it stores the prizes, rebuilds the slot lists and makes
 * the texts and pictures transparent; ShowAllElements then raises the alphas in order. OnClick and
 * the reveal talk through two flags, one asking to skip the remaining steps and one telling that
 * the reveal is over. The presenter runs the whole path: it opens the popup, prepares it, waits
 * for the reveal and then for the dialog.
 */
#include "game/play/popups/reward_popup.hpp"

#include <algorithm>
#include <string>

#include "engine/core/services.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/play/game_scene.hpp"

namespace Palvenor::Game::Popups {

namespace {

// A prize grows from this share of its size as it appears.
constexpr float kPrizePopFromScale = 0.6f;

void SetAlpha(Engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

// Fades the graphic's alpha from 0 to 1, keeping its colour; the fade dies with the graphic.
void FadeIn(Engine::Graphic* graphic, float seconds) {
  if (!graphic) return;
  SetAlpha(graphic, 0);
  // The tween's callback holds a Ref and looks the graphic up at each step, so a step that finds
  // it gone does nothing.
  Engine::Ref<Engine::Graphic> target(graphic);
  graphic->GetWorld().Tweens().Value(
      0, 1, seconds,
      [target](float alpha) {
        if (auto* g = target.TryGet()) SetAlpha(g, alpha);
      },
      graphic);
}

void PlaySound(const char* name) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(name);
}

}  // namespace

std::string RewardPopup::GetRewardSprite(RewardPopupItemType type) const {
  switch (type) {
    case RewardPopupItemType::Lollipop:
      return lollipopIcon;
    case RewardPopupItemType::Bomb:
      return bombIcon;
    case RewardPopupItemType::ColorBomb:
      return colorBombIcon;
    case RewardPopupItemType::LineBonus:
      return lineBonusIcon;
    case RewardPopupItemType::BombBonus:
      return bombBonusIcon;
    case RewardPopupItemType::ColorBombBonus:
      return colorBombBonusIcon;
    case RewardPopupItemType::Cross:
      return crossIcon;
    // With no default label a compiler can warn when a new type lacks a case.
    case RewardPopupItemType::Coins:
      break;
  }
  return coinsIcon;
}

// The view's interface hands the list over by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void RewardPopup::SetRewards(std::vector<RewardPopupItem> items) {
  // The list is copied here, not moved, because the next line still needs it for the grant.
  PrepareRewards(items);
  GrantRewardLines(items);
}

void RewardPopup::PrepareRewards(std::vector<RewardPopupItem> items) {
  _rewardItems = std::move(items);
  SetAlpha(title.TryGet(), 0);
  SetAlpha(label.TryGet(), 0);
  // The slot lists are rebuilt before the loop reads them, and their order makes prize i land in
  // slot i.
  PrepareSlots(_rewardItems.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const bool shown = i < _rewardItems.size();
    auto* slot = rewards[i].TryGet();
    auto* count = i < rewardCountLabels.size() ? rewardCountLabels[i].TryGet() : nullptr;
    if (!slot) continue;
    // The slot's object is the whole slot: its picture and its amount.
    if (auto* object = slot->GetGameObject().GetComponentInParent<RewardSlot>())
      object->GetGameObject().SetActive(shown);
    if (!shown) continue;
    slot->SetSprite(GetRewardSprite(_rewardItems[i].type));
    slot->color = Engine::Color::FromHex(0xffffff).WithAlpha(0);
    if (count) {
      count->SetText(std::to_string(_rewardItems[i].amount));
      SetAlpha(count, 0);
    }
  }
}

// The template has one row of slots; more prizes than slots get more rows, copied from it, and
// the prizes are spread evenly over the rows (seven make a row of four and a row of three). The
// slots are listed so that the first `count` of them are the ones in use.
void RewardPopup::PrepareSlots(std::size_t count) {
  auto* rows = rewardRows.TryGet();
  // Without rows to copy, the slot lists stay as they are, and prizes beyond them are not shown.
  if (!rows || rows->ChildCount() == 0 || slotsPerRow <= 0) return;
  const int perRowMost = slotsPerRow;
  const int wanted = std::max(static_cast<int>(count), 1);
  const int rowCount = (wanted + perRowMost - 1) / perRowMost;
  // Both divisions round up. Five prizes with four slots to a row give (5 + 3) / 4 = 2 rows and (5
  // + 1) / 2 = 3 a row, so three and two; each row's fourth slot goes to the spares. No prizes
  // count as one, which keeps one row, its slots hidden by PrepareRewards.
  const int perRow = (wanted + rowCount - 1) / rowCount;
  const Engine::GameObject& first = *rows->Children().front();
  while (static_cast<int>(rows->ChildCount()) < rowCount) GetWorld().Instantiate(first, rows);

  std::vector<RewardSlot*> used;
  std::vector<RewardSlot*> spare;
  int row = 0;
  for (const auto& child : rows->Children()) {
    auto slots = child->GetComponentsInChildren<RewardSlot>(true);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
      (row < rowCount && i < perRow ? used : spare).push_back(slots[i]);
    child->SetActive(row < rowCount);
    ++row;
  }
  rewards.clear();
  rewardCountLabels.clear();
  // Spares go to the end of the lists, not away: PrepareRewards must still find them to hide them.
  for (auto* list : {&used, &spare}) {
    for (auto* slot : *list) {
      rewards.push_back(slot->icon);
      rewardCountLabels.push_back(slot->count);
    }
  }
  FitRows(rowCount);
}

void RewardPopup::FitRows(int rows) {
  if (rows <= rowsAtFullSize) return;
  // Four rows with three at full size give 0.75, so a slot of 160 by 200 becomes 120 by 150. The
  // slot's size is what the layout counts, while the art is scaled because its pictures and texts
  // have sizes of their own.
  const float scale = static_cast<float>(rowsAtFullSize) / static_cast<float>(rows);
  auto* container = rewardRows.TryGet();
  if (!container) return;
  for (auto* slot : container->GetComponentsInChildren<RewardSlot>(true)) {
    auto& t = slot->GetTransform();
    t.SetSizeDelta(t.SizeDelta() * scale);
    if (auto* art = slot->art.TryGet()) art->GetTransform().SetLocalScale({scale, scale});
  }
}

void RewardPopup::SetSpecialTitle(std::string_view titleText) {
  if (auto* text = title.TryGet()) text->SetText(titleText);
}

Engine::Task<> RewardPopup::StartCoinRain() {
  co_await Engine::Delay(delayCoinsParticles, DestroyToken());
  // When a tap has cut the reveal short and it is already over, the rain is left out.
  if (_showAllElementsCompleted) co_return;
  if (auto* rain = coinsParticles.TryGet()) {
    rain->GetGameObject().SetActive(true);
    rain->Play();
    PlaySound(kCoinRainSound);
  }
}

Engine::Task<> RewardPopup::ShowChest(std::string sprite) {
  auto* chest = chestIcon.TryGet();
  if (!chest) co_return;
  if (auto* holder = chestHolder.TryGet()) holder->SetActive(true);
  chest->GetGameObject().SetActive(true);
  if (auto* canvas = chest->GetGameObject().GetComponent<Engine::Canvas>())
    canvas->sortingLayer = "UI";
  chest->color = Engine::Color::FromHex(0xffffff).WithAlpha(0);
  if (!sprite.empty()) chest->SetSprite(std::move(sprite));
  // The fade takes a tenth of the time, 0.03 of 0.3 seconds, so the chest is opaque for nearly all
  // of its bounce.
  FadeIn(chest, chestAppearanceTime * 0.1f);
  GetWorld()
      .Tweens()
      .Scale(chest->GetGameObject(), {1, 1}, chestAppearanceTime)
      .SetEase(Engine::Ease::OutBounce);
  // The skip flag is not read in here, so a tap during the chest takes effect after it.
  co_await Engine::Delay(chestAppearanceTime, DestroyToken());
  for (auto* particles : {&chestIconBackgroundParticles, &chestIconForegroundParticles})
    if (auto* p = particles->TryGet()) p->SetActive(true);
  co_await Engine::Delay(delayAfterCestAppearanceTime, DestroyToken());
}

Engine::Task<> RewardPopup::ShowAllElements(bool withChest, std::string chestIconSprite) {
  _showAllElementsCompleted = false;
  _skipAllElementsAppearance = false;
  auto token = DestroyToken();
  co_await Engine::Delay(delayBeforeAllElements, token);
  const bool anyCoins = std::any_of(_rewardItems.begin(), _rewardItems.end(), [](const auto& item) {
    return item.type == RewardPopupItemType::Coins;
  });
  if (anyCoins) StartCoinRain().Forget();
  if (withChest) co_await ShowChest(std::move(chestIconSprite));

  if (_skipAllElementsAppearance) {
    SetAlpha(title.TryGet(), 1);
  } else {
    FadeIn(title.TryGet(), titleAppearanceTime);
    co_await Engine::Delay(titleAppearanceTime + delayAfterTitle, token);
  }

  for (std::size_t i = 0; i < _rewardItems.size() && i < rewards.size(); ++i) {
    auto* slot = rewards[i].TryGet();
    auto* count = i < rewardCountLabels.size() ? rewardCountLabels[i].TryGet() : nullptr;
    // The flag is read anew for each prize: a tap does not cut the wait in progress, but the
    // prizes after it appear at once, without sound or pop.
    if (_skipAllElementsAppearance) {
      SetAlpha(slot, 1);
      SetAlpha(count, 1);
      continue;
    }
    FadeIn(slot, rewardsAppearanceTime);
    FadeIn(count, rewardsAppearanceTime);
    if (slot) {
      // The prize pops as it appears.
      auto& art = slot->GetGameObject();
      art.GetTransform().SetLocalScale(kPrizePopFromScale);
      GetWorld()
          .Tweens()
          .Scale(art, {1, 1}, rewardsAppearanceTime + delayAfterRewardAppearance)
          .SetEase(Engine::Ease::OutBack);
    }
    PlaySound(kPrizeSound);
    // The wait equals the pop's duration, so one prize has its full size before the next begins.
    co_await Engine::Delay(rewardsAppearanceTime + delayAfterRewardAppearance, token);
  }

  const Engine::Color titleColour =
      title ? title->color.WithAlpha(1) : Engine::Color::FromHex(0xffffff);
  if (_skipAllElementsAppearance) {
    if (auto* bottom = label.TryGet()) bottom->color = titleColour;
  } else {
    co_await Engine::Delay(delayBeforeBottomLabelAppearance, token);
    if (auto* bottom = label.TryGet()) {
      bottom->color = titleColour.WithAlpha(0);
      FadeIn(bottom, bottomLabelAppearanceTime);
    }
    co_await Engine::Delay(bottomLabelAppearanceTime, token);
  }
  // Set last, since from here on a tap closes the popup instead of skipping.
  _showAllElementsCompleted = true;
}

void RewardPopup::OnClick() {
  if (!_showAllElementsCompleted) {
    _skipAllElementsAppearance = true;
    return;
  }
  for (auto* particles : {&chestIconBackgroundParticles, &chestIconForegroundParticles})
    if (auto* p = particles->TryGet()) p->SetActive(false);
  Close();
}

// ---- RewardPopupPresenter

void RewardPopupPresenter::Grant(const std::vector<RewardPopupItem>& lines) {
  GrantRewardLines(lines);
}

Engine::Task<> RewardPopupPresenter::Show(std::vector<RewardPopupItem> lines, RewardTitle heading) {
  auto* scene = Core::BaseScene::FirstWithActiveCanvas<GameScene>(world_);
  // With no scene to show it on, the call ends at once and nothing is displayed; Grant does not
  // depend on Show.
  if (!scene) co_return;
  auto popup = co_await scene->OpenPopupAsync<RewardPopup>(RewardPopup::kTemplate);
  // PrepareRewards is used because SetRewards would also grant the lines.
  popup->PrepareRewards(std::move(lines));
  if (heading == RewardTitle::BonusRush)
    popup->SetSpecialTitle(TranslatedText::GetBonusRushRewardsTitle());
  co_await popup->ShowAllElements(false);
  co_await popup->ExecuteDialog();
}

}  // namespace Palvenor::Game::Popups
