#pragma once
// The game's part of a test driver's answer: state, popups, controls, labels, board and events.

#include <nlohmann/json_fwd.hpp>

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

void ReportGame(Engine::World& world, nlohmann::ordered_json& answer);

}  // namespace Palvenor::App
