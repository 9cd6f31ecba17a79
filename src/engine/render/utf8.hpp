#pragma once
// Reads and writes UTF-8 text one code point at a time, as labels in five languages (Cyrillic,
// accented Latin, signs such as the euro) need. A malformed byte shows as a replacement mark rather
// than throwing away the rest of the label.

#include <cstddef>
#include <string>
#include <string_view>

namespace Palvenor::Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at offset, moving offset past it. offset must be inside the text.
char32_t NextCodepoint(std::string_view text, std::size_t& offset);
// Writes one code point as UTF-8.
void AppendCodepoint(std::string& out, char32_t c);

}  // namespace Palvenor::Engine
