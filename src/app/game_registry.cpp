#include "app/game_registry.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace Palvenor::App {

void RegisterGame(Engine::World& world) {
  if (auto* render = world.GetSystem<Engine::RenderSystem>())
    render->SetSortingLayers(
        {"Default", "Background", "Board", "Pieces", "Effects", "UI", "Overlay"});
}

}  // namespace Palvenor::App
