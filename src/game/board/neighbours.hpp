#pragma once
// The four orthogonal neighbours of a cell, as steps from it (x to the right, row 0 at the top),
// and the two orders in which the board visits them.

#include <array>

#include <glm/vec2.hpp>

namespace Palvenor::Game::Common {

inline constexpr glm::ivec2 kLeft{-1, 0};
inline constexpr glm::ivec2 kRight{1, 0};
inline constexpr glm::ivec2 kAbove{0, -1};
inline constexpr glm::ivec2 kBelow{0, 1};

// Left, right, below, above: the order in which a hit reaches the neighbours of a cleared piece,
// and in which a spread looks for the cell it takes.
inline constexpr std::array<glm::ivec2, 4> kNeighbours{kLeft, kRight, kBelow, kAbove};
// Left, right, above, below: the order in which the playable tests look beside a special piece
// for its partner, the pair the hint then shows.
inline constexpr std::array<glm::ivec2, 4> kPartnerSearch{kLeft, kRight, kAbove, kBelow};

}  // namespace Palvenor::Game::Common
