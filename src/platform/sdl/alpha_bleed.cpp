#include "platform/sdl/alpha_bleed.hpp"

#include <vector>

namespace Palvenor::Platform {
namespace {
constexpr int kChannels = 4;
constexpr int kAlpha = 3;
}  // namespace

void BleedIntoTransparent(std::span<std::uint8_t> rgba, int width, int height, int pitch) {
  // Neighbours are read from a copy so that bled colour does not spread further than one pixel,
  // which is all that bilinear filtering ever reaches.
  const std::vector<std::uint8_t> source(rgba.begin(), rgba.end());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel =
          &rgba[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * kChannels];
      if (pixel[kAlpha] != 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const std::uint8_t* n = &source[static_cast<std::size_t>(ny) * pitch +
                                          static_cast<std::size_t>(nx) * kChannels];
          if (n[kAlpha] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += n[c];
          ++count;
        }
      }
      if (count == 0) continue;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
}

}  // namespace Palvenor::Platform
