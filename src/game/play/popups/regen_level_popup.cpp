/*
 * Runs two independent tasks from Start, one cycling the dots after the label and one closing the
 * popup, both tied to the popup's destroy token.
 */
#include "game/play/popups/regen_level_popup.hpp"

#include <array>
#include <string>

#include "engine/core/world.hpp"
#include "game/core/translated_text.hpp"

namespace Palvenor::Game {

void RegenLevelPopup::Start() {
  AnimateText(DestroyToken()).Forget();
  AutoKill().Forget();
}

Engine::Task<> RegenLevelPopup::AnimateText(Engine::CancellationToken token) {
  static constexpr std::array kDots{".", "..", "..."};
  // 100 rounds of three 0.1-second steps would last 30 seconds, so AutoKill closes the popup long
  // before they run out.
  for (int round = 0; round < kRounds; ++round) {
    for (const char* dots : kDots) {
      if (auto* label = text.TryGet())
        label->SetText(TranslatedText::GetRegeneratingLevelText() + dots);
      co_await Engine::Delay(kDotSeconds, token);
      if (token.IsCancelled()) co_return;
    }
  }
}

Engine::Task<> RegenLevelPopup::AutoKill() {
  co_await Engine::Delay(kShowSeconds, DestroyToken());
  Close();
}

}  // namespace Palvenor::Game
