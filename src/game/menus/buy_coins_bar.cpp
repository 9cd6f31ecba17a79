#include "game/menus/buy_coins_bar.hpp"

#include <cstdlib>
#include <string_view>

#include "engine/core/services.hpp"
#include "game/player/coins_system.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::UI {
namespace {

constexpr int kGroupDigits = 3;

std::string_view GroupSeparator(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
    case SystemLanguage::Spanish:
      return ".";
    case SystemLanguage::French:
    case SystemLanguage::Russian:
      return "\u00a0";
    default:
      return ",";
  }
}

}  // namespace

std::string BuyCoinsBar::FormatWholeNumber(int value, SystemLanguage language) {
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  const std::string_view separator = GroupSeparator(language);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % kGroupDigits == 0) text += separator;
    text += digits[i];
  }
  return text;
}

void BuyCoinsBar::Start() {
  OnCoinsChanged(static_cast<int>(Engine::Prefs().GetInt(Common::PlayerKeys::kCoins, 0)));
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  auto* wallet = app ? app->coinsSystem.TryGet() : nullptr;
  if (wallet) wallet->coinsChanged.Subscribe(this, [this](int coins) { OnCoinsChanged(coins); });
}

void BuyCoinsBar::OnCoinsChanged(int coins) {
  if (auto* label = numCoinsText.TryGet())
    label->SetText(FormatWholeNumber(coins, TranslatedText::GetLanguage()));
}

}  // namespace Palvenor::Game::UI
