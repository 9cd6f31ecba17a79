/*
 * Fills the booster shop with what its opening button sells, then sells one pack of it. SetBooster
 * remembers the button and writes the picture, texts, pack size and price, while Start writes the
 * coin balance. A press runs Purchase, which closes the popup, pays through PayForPack, refreshes
 * the button and sends the pack flying to it. Purchase takes the booster type from the remembered
 * button, so nothing can be bought before SetBooster has run.
 */
#include "game/play/popups/buy_boosters_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/core/translated_text.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

using Common::BoosterType;
using Common::DailyBonusType;
using Common::PuzzleMatchManager;

namespace {

// The Switch booster's texts are the same in every language.
constexpr const char* kSwitchTitle = "Switch";
constexpr const char* kSwitchDescription = "Switch two glimbets.";

// Pairs the two enums case by case, so their numeric values need not agree. A value outside the
// cases falls back to Lollipop.
DailyBonusType PrizeKind(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return DailyBonusType::Lollipop;
    case BoosterType::Bomb:
      return DailyBonusType::Bomb;
    case BoosterType::Switch:
      return DailyBonusType::Switch;
    case BoosterType::ColorBomb:
      return DailyBonusType::ColorBomb;
    case BoosterType::Cross:
      return DailyBonusType::Cross;
  }
  return DailyBonusType::Lollipop;
}

}  // namespace

void BuyBoostersPopup::Start() {
  SetLabel(numCoinsText, fmt::format("{}", Common::CoinsSystem::Balance()));
}

void BuyBoostersPopup::SetBooster(UI::BuyBoosterButton& button) {
  buyButton = button;
  struct Shown {
    const std::string* sprite;
    std::string name;
    std::string description;
  };
  // The sprite is held as a pointer to this popup's own string, which outlives the call; the
  // translated texts are held by value.
  const Shown shown = [&]() -> Shown {
    switch (button.boosterType) {
      case BoosterType::Lollipop:
        return {&lollipopSprite, TranslatedText::GetMalletTitleText(),
                TranslatedText::GetMalletText()};
      case BoosterType::Bomb:
        return {&bombSprite, TranslatedText::GetBombTitleText(), TranslatedText::GetBombText()};
      case BoosterType::Switch:
        return {&switchSprite, kSwitchTitle, kSwitchDescription};
      case BoosterType::ColorBomb:
        return {&colorBombSprite, TranslatedText::GetSuperBombTitleText(),
                TranslatedText::GetColorBombText()};
      case BoosterType::Cross:
        return {&crossSprite, TranslatedText::GeCrossTitleText(), TranslatedText::GetCrossText()};
    }
    return {&lollipopSprite, {}, {}};
  }();
  if (auto* image = boosterImage.TryGet()) image->SetSprite(*shown.sprite);
  SetLabel(boosterNameText, shown.name);
  SetLabel(boosterDescriptionText, shown.description);
  const auto& config = PuzzleMatchManager::instance->gameConfig;
  SetLabel(boosterAmountText, fmt::format("{}", config.ingameBoosterAmount.at(button.boosterType)));
  SetLabel(boosterCostText, fmt::format("{}", config.ingameBoosterCost.at(button.boosterType)));
}

void BuyBoostersPopup::OnBuyButtonPressed() {
  // A closing popup buys nothing more: the first press has bought, or found too few coins.
  if (IsClosing()) return;
  Purchase().Forget();
}

Engine::Task<> BuyBoostersPopup::Purchase() {
  // Without its button the popup has no booster type to sell, so it only closes.
  auto* button = buyButton.TryGet();
  if (!button) {
    Close();
    co_return;
  }
  const BoosterType type = button->boosterType;
  // Counted before the payment, so that the sum shown on the button below is the old count plus
  // one pack: 0 owned and a pack of 3 show 3.
  const int owned = PuzzleMatchManager::GetBoosterCount(type);
  Close();
  // On any screen other than level play the popup closes and no coins are spent.
  if (!dynamic_cast<GameScene*>(parentScene.TryGet())) co_return;

  const auto& config = PuzzleMatchManager::instance->gameConfig;
  const int pack = config.ingameBoosterAmount.at(type);
  // A refused payment ends here, with the button's count unchanged and no pack in flight.
  if (!PayForPack({Common::PlayerKeys::BoosterCount(type), owned, config.ingameBoosterCost.at(type),
                   pack, Common::SinkResourceType::BoosterBundle, PrizeKind(type)}))
    co_return;
  // The count went straight to the store, so only this button is refreshed.
  button->UpdateAmount(owned + pack);
  co_await DeliverPack(*button, BoosterImage());
}

}  // namespace Palvenor::Game::Popups
