#include "game/board/conveyor/transporter.hpp"

namespace Palvenor::Game::Common {

Transporter::Transporter(const Level&) {}
void Transporter::UpdateTransporterSprites(GameBoard&) {}
Engine::Task<bool> Transporter::UpdateTransporter(GameBoard&) {
  co_return false;
}
bool Transporter::isTransporterBlocker(const Engine::GameObject*) {
  return false;
}

}  // namespace Palvenor::Game::Common
