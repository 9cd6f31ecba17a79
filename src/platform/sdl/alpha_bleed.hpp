#pragma once
// Gives fully transparent pixels the colour of their visible neighbours, so that linear filtering
// of a straight-alpha picture blends towards the edge's own colour instead of a dark fringe.

#include <cstdint>
#include <span>

namespace Palvenor::Platform {

// rgba holds height rows of width RGBA8 pixels, pitch bytes apart.
void BleedIntoTransparent(std::span<std::uint8_t> rgba, int width, int height, int pitch);

}  // namespace Palvenor::Platform
