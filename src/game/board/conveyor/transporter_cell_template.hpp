#pragma once
// The conveyor cell: the ten belt pieces and eight arrow objects of its sprite helper, and the
// arrows that slide along the piece on show.

namespace Palvenor::Engine {
class GameObject;
}

namespace Palvenor::Game {

void BuildTransporterCell(Engine::GameObject& root);

}  // namespace Palvenor::Game
