/*
 * Shows the hint label, waits, then looks the label up again before hiding it, since it may be
 * gone by then.
 */
#include "game/play/bomb_helper_text.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace Palvenor::Game {

Engine::Task<> BombHelperText::Show() {
  auto stop = DestroyToken();
  if (auto* label = bombHelperText.TryGet()) label->SetActive(true);
  // Whole milliseconds, as the wait is given.
  const double seconds = std::floor(static_cast<double>(ShowTime) * 1000) / 1000;
  // A ShowTime of 1.2345 waits 1.234 seconds.
  co_await Engine::Delay(seconds, stop);
  if (auto* label = bombHelperText.TryGet()) label->SetActive(false);
}

}  // namespace Palvenor::Game
