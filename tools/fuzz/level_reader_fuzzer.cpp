// Any bytes as a level file: the reader and its checks give a JsonError or a level that the
// board's accessors can walk whole.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.hpp"
#include "game/model/level.hpp"

using namespace Palvenor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kResource = "Levels/1";
  try {
    auto level = Engine::ReadJsonText<Game::Common::Level>(kResource, text);
    Game::Common::ValidateLevel(level, kResource, Game::Common::PieceKinds::Game());
    std::size_t given = 0;
    for (int y = -1; y <= level.height; ++y)
      for (int x = -1; x <= level.width; ++x) given += level.TileAt(x, y) != nullptr;
    if (given > level.tiles.size()) __builtin_trap();
    for (const auto& goal : level.goals)
      if (!goal) __builtin_trap();
  } catch (const Engine::JsonError&) {
  }
  return 0;
}
