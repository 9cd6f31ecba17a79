/*
 * Sells a pack of one bonus for coins. SetBonus ties the popup to the button that opened it and
 * fills in name, picture, amount and price for that button's type. A press on buy then starts
 * Purchase, which closes the popup, pays, updates the button's count and plays the delivery.
 * SetBonus must come before a purchase, as the button is where the bonus type is read from.
 */
#include "game/play/popups/buy_bonus_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/core/translated_text.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

using Common::BonusType;
using Common::DailyBonusType;
using Common::PuzzleMatchManager;

namespace {

// Maps the selectable bonus to the prize kind that PayForPack takes. The switch has no default, so
// a compiler can warn about a new bonus type; the last return covers values outside the enum.
DailyBonusType PrizeKind(BonusType type) {
  switch (type) {
    case BonusType::Line:
      return DailyBonusType::LineBonus;
    case BonusType::Bomb:
      return DailyBonusType::BombBonus;
    case BonusType::ColorBomb:
      return DailyBonusType::ColorBombBonus;
  }
  return DailyBonusType::LineBonus;
}

}  // namespace

void BuyBonusPopup::Start() {
  SetLabel(numCoinsText, fmt::format("{}", Common::CoinsSystem::Balance()));
}

void BuyBonusPopup::SetBonus(UI::BonusSelectionButton& button) {
  buyButton = button;
  // Stays null for a type without a case, and the picture is then left unchanged.
  const std::string* sprite = nullptr;
  switch (button.bonusType) {
    case BonusType::ColorBomb:
      sprite = &colorBombSprite;
      SetLabel(bonusNameText, TranslatedText::GetColorBombBonusTitleText());
      SetLabel(bonusDescriptionText, TranslatedText::GetColorBombBonusDescriptionText());
      break;
    case BonusType::Bomb:
      sprite = &bombBonusSprite;
      SetLabel(bonusNameText, TranslatedText::GetBombBonusTitleText());
      SetLabel(bonusDescriptionText, TranslatedText::GetBombBonusDescriptionText());
      break;
    case BonusType::Line:
      sprite = &lineBonusSprite;
      SetLabel(bonusNameText, TranslatedText::GetLineBonusTitleText());
      SetLabel(bonusDescriptionText, TranslatedText::GetLineBonusDescriptionText());
      break;
  }
  if (auto* image = bonusImage.TryGet(); image && sprite) image->SetSprite(*sprite);
  const auto& config = PuzzleMatchManager::instance->gameConfig;
  SetLabel(bonusAmountText, fmt::format("{}", config.ingameBonusAmount.at(button.bonusType)));
  SetLabel(bonusCostText, fmt::format("{}", config.ingameBonusCost.at(button.bonusType)));
}

void BuyBonusPopup::OnBuyButtonPressed() {
  // A closing popup buys nothing more: a second buy would pay twice.
  if (IsClosing()) return;
  Purchase().Forget();
}

Engine::Task<> BuyBonusPopup::Purchase() {
  auto* button = buyButton.TryGet();
  // The popup holds a reference that may have lapsed; with no button there is no bonus type to
  // sell, so it closes without paying.
  if (!button) {
    Close();
    co_return;
  }
  const BonusType type = button->bonusType;
  const std::string key = Common::PlayerKeys::BonusCount(type);
  // The count before payment is kept because both the payment and the button's new label are
  // worked out from it.
  const int owned = Common::PlayerKeys::StoredInt(key);
  // Closing comes before paying, so a second press already finds IsClosing true. The popup
  // therefore closes even when the payment does not go through.
  Close();

  const auto& config = PuzzleMatchManager::instance->gameConfig;
  const int pack = config.ingameBonusAmount.at(type);
  // On failure the button keeps its old count and nothing is delivered.
  if (!PayForPack({key, owned, config.ingameBonusCost.at(type), pack,
                   Common::SinkResourceType::BonusBundle, PrizeKind(type)}))
    co_return;
  // Owning 0 and buying a pack of 3 shows 3, and the plus mark goes. The count is set before the
  // delivery is awaited.
  button->UpdateAmount(owned + pack);
  co_await DeliverPack(*button, bonusImage.TryGet());
}

}  // namespace Palvenor::Game::Popups
