#pragma once
// The garden the map's path climbs through: a scene every twenty levels, from the lantern-lit
// lawn behind a mossy gate, past the lily pond, the crystal grove, the moonlit ruin and the tower
// on the heath, to the starry summit, and round again on a longer map. Each scene has its ground,
// its props at the sides of the path, one landmark and its own small lights.

namespace Palvenor::Game {

class LevelMapPath;
class MapScenery;

inline constexpr int kLevelsPerScene = 20;

// Fills the scenery for a map of that many levels; the same map always gets the same garden.
void LayGarden(const LevelMapPath& path, int levels, MapScenery& scenery);

}  // namespace Palvenor::Game
