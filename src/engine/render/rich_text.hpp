#pragma once
// A label's characters and the colours they wear, read from its markup: <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name, closed by </color>, nested as deep as wanted. Bold and
// italic tags are dropped (one weight of the font is shipped); anything else that looks like a
// tag is shown as it is written, so "<3" stays on screen.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace Palvenor::Engine {

// From character `start` on, up to the next run: the tag's colour, or the label's own.
struct ColorRun {
  std::uint32_t start = 0;
  bool tinted = false;
  Color color;
  bool operator==(const ColorRun&) const = default;
};

struct StyledText {
  std::vector<char32_t> chars;
  std::vector<ColorRun> runs;  // never empty once parsed; the first starts at 0

  // Parses text into this, reusing its memory; with richText false every tag is plain text.
  void Parse(std::string_view text, bool richText);
};

}  // namespace Palvenor::Engine
