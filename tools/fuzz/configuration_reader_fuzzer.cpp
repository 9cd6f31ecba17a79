// Any bytes as the game's configuration: the reader and its checks give a JsonError or a
// configuration whose tables the screens may index as they do.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.hpp"
#include "game/model/game_configuration.hpp"

using namespace Palvenor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using Game::Common::kGameConfigurationResource;
  try {
    const auto config =
        Engine::ReadJsonText<Game::Common::GameConfiguration>(kGameConfigurationResource, text);
    Game::Common::ValidateConfiguration(config, kGameConfigurationResource);
    if (config.dailyBonus.size() < Game::Common::kDailyBonusDays ||
        config.spinWheelItems.size() < Game::Common::kSpinWheelSegments)
      __builtin_trap();
  } catch (const Engine::JsonError&) {
  }
  return 0;
}
