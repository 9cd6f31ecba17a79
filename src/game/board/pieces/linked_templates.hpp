#pragma once
// The templates and pools of the blocks that act together: connected obstacles (dormant and
// lit), linked obstacles of one to five layers with their connectors, and the key path's
// segments and key, with the effects they show.

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

class TilePool;
class FxPool;

// The sprite of a key-path piece while a neighbouring segment still holds it.
inline constexpr const char* kKeyPathLockedSprite = "Game/KeyPathLocked";
inline constexpr const char* kKeyPathKeyLockedSprite = "Game/KeyPathKeyLocked";

void RegisterLinkedTemplates(Engine::World& world);
// Pools under the holder, entered into the pool lists' fields.
void AddLinkedPools(Engine::GameObject& holder, TilePool& pools);
void AddLinkedEffectPools(Engine::GameObject& holder, FxPool& pools);

}  // namespace Palvenor::Game::Common
