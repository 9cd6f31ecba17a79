#include "game/play/popups/buy_bonus_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

using Common::BonusType;
using Common::DailyBonusType;
using Common::PuzzleMatchManager;

namespace {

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

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string_view text) {
  if (auto* shown = label.TryGet()) shown->SetText(text);
}

int ConfiguredFor(const std::map<BonusType, int>& table, BonusType type) {
  const auto found = table.find(type);
  return found == table.end() ? 0 : found->second;
}

}  // namespace

void BuyBonusPopup::Start() {
  SetLabel(numCoinsText, fmt::format("{}", Common::CoinsSystem::Balance()));
}

void BuyBonusPopup::SetBonus(UI::BonusSelectionButton& button) {
  buyButton = button;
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
  SetLabel(bonusAmountText,
           fmt::format("{}", ConfiguredFor(config.ingameBonusAmount, button.bonusType)));
  SetLabel(bonusCostText,
           fmt::format("{}", ConfiguredFor(config.ingameBonusCost, button.bonusType)));
}

void BuyBonusPopup::Close() {
  // From the first press that closes it, the popup takes no more: a second buy would pay twice.
  closing_ = true;
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->interactable = false;
  Popup::Close();
}

void BuyBonusPopup::OnBuyButtonPressed() {
  if (closing_) return;
  Purchase().Forget();
}

Engine::Task<> BuyBonusPopup::Purchase() {
  auto* button = buyButton.TryGet();
  if (!button) {
    Close();
    co_return;
  }
  const BonusType type = button->bonusType;
  const std::string key = Common::PlayerKeys::BonusCount(type);
  const int owned = Common::PlayerKeys::StoredInt(key);
  Close();

  auto& app = *PuzzleMatchManager::instance;
  const int cost = ConfiguredFor(app.gameConfig.ingameBonusCost, type);
  if (Common::CoinsSystem::Balance() < cost) co_return;
  if (auto* sound = Core::SoundManager::instance.TryGet()) sound->PlaySound(kPurchaseSound);
  app.coinsSystem->SpendCoins(cost);
  const int pack = ConfiguredFor(app.gameConfig.ingameBonusAmount, type);
  // A plain write: the store saves it with the frame's other changes.
  Engine::Prefs().SetInt(key, owned + pack);
  button->UpdateAmount(owned + pack);
  GlimbetAnalytics::ItemSpent(Common::SinkResourceType::BonusBundle, cost,
                              GlimbetAnalytics::TCBuyItem);
  GlimbetAnalytics::ItemAcquired(PrizeKind(type), pack, GlimbetAnalytics::TCBuyItem);

  Engine::Ref<Engine::GameObject> icon = LaunchFlyingIcon(*button);
  // The flight outlives the popup, which is gone before it lands.
  co_await Engine::Delay(kFlightSeconds);
  if (auto* landed = buyButton.TryGet()) landed->RunParticles();
  if (auto* flying = icon.TryGet()) Engine::World::Current().Destroy(*flying);
}

Engine::GameObject& BuyBonusPopup::LaunchFlyingIcon(UI::BonusSelectionButton& button) {
  return LaunchBoughtPack(button.GetGameObject(), bonusImage.TryGet(), kFlyingIconName,
                          kFlyingIconOrder, kFlightSeconds);
}

}  // namespace Palvenor::Game::Popups
