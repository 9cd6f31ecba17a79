#pragma once
// What the app manager asks of the screens above it. The screens implement the views as
// components, found in the current scene when needed.

#include <string_view>

#include "engine/task/task.hpp"
#include "game/core/sound/sound_player.hpp"

namespace Palvenor::Game {

// The in-level booster bar: refreshes its count labels from the stored booster counts.
class IBoosterBarView {
 public:
  virtual ~IBoosterBarView() = default;
  virtual void UpdateAmount() = 0;
};

// The home screen's rewarded-ad widget: shows its button while an ad is available today.
class IRewardedAdButton {
 public:
  virtual ~IRewardedAdButton() = default;
  virtual void UpdateButtonState() = 0;
};

// Plays a named sound effect, when the sound switch is on: the sound manager, one layer down.
using ISoundPlayer = Core::ISoundPlayer;

}  // namespace Palvenor::Game
