#include "game/play/core_gameplay_template.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/state_manager.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {

void RegisterCoreGameplayTemplate(Engine::World& world) {
  RegisterGoalWidgetTemplate(world);
  world.RegisterTemplate(StateManager::kGameplayTemplate, [](Engine::GameObject& root) {
    auto& camera = root.GetWorld().CreateObject("Camera", &root).AddComponent<Engine::Camera>();
    auto& canvasObject = root.GetWorld().CreateObject("Canvas", &root);
    canvasObject.GetTransform().MakeRect();
    canvasObject.AddComponent<Engine::Canvas>().worldCamera = camera;
    skin::Background(canvasObject);
  });
}

}  // namespace Palvenor::Game
