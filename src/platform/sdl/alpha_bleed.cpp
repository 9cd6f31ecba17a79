#include "platform/sdl/alpha_bleed.hpp"

#include <algorithm>
#include <vector>

namespace Palvenor::Platform {
namespace {
constexpr int kChannels = 4;
constexpr int kAlpha = 3;
}  // namespace

void BleedIntoTransparent(std::span<std::uint8_t> rgba, int width, int height, int pitch) {
  if (width <= 0 || height <= 0) return;
  // Only transparent pixels change, and only the colour of opaque ones is read, so the bled
  // colour never spreads further than one pixel (all that bilinear filtering ever reaches)
  // although the picture is changed in place.
  //
  // near[x] of a row: whether the pixel at x or one of its two neighbours in the row is opaque.
  // A transparent pixel with no opaque pixel near it in its own row or those above and below has
  // nothing to take, which is most of an atlas page's empty space.
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> nearRows(3 * w);
  auto rowNear = [&](int y) { return &nearRows[static_cast<std::size_t>(y % 3) * w]; };
  std::vector<char> anyNear(static_cast<std::size_t>(height), 0);
  auto fillNear = [&](int y) {
    std::uint8_t* out = rowNear(y);
    std::fill(out, out + w, 0);
    const std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * pitch];
    bool any = false;
    for (int x = 0; x < width; ++x) {
      if (row[x * kChannels + kAlpha] == 0) continue;
      any = true;
      out[x] = 1;
      if (x > 0) out[x - 1] = 1;
      if (x + 1 < width) out[x + 1] = 1;
    }
    anyNear[static_cast<std::size_t>(y)] = any;
  };
  fillNear(0);
  if (height > 1) fillNear(1);
  for (int y = 0; y < height; ++y) {
    if (y + 1 < height && y >= 1) fillNear(y + 1);
    const auto row = static_cast<std::size_t>(y);
    const bool above = y > 0 && anyNear[row - 1];
    const bool below = y + 1 < height && anyNear[row + 1];
    if (!above && !anyNear[row] && !below) continue;
    const std::uint8_t* nearAbove = y > 0 ? rowNear(y - 1) : nullptr;
    const std::uint8_t* nearHere = rowNear(y);
    const std::uint8_t* nearBelow = y + 1 < height ? rowNear(y + 1) : nullptr;
    for (int x = 0; x < width; ++x) {
      if (!nearHere[x] && !(nearAbove && nearAbove[x]) && !(nearBelow && nearBelow[x])) continue;
      std::uint8_t* pixel =
          &rgba[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * kChannels];
      if (pixel[kAlpha] != 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const std::uint8_t* n = &rgba[static_cast<std::size_t>(ny) * pitch +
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
