/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte, gathers six bits from each continuation byte and checks the finished value; encoding picks
 * the shortest form by range.
 */
#include "engine/render/utf8.hpp"

namespace Palvenor::Engine {

namespace {
constexpr char32_t kMaxCodepoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF;
// The smallest code point each sequence length may carry; anything below is an overlong form.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}
}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& offset) {
  auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // Stray continuation bytes and leads above 0xF4, which could only exceed 0x10FFFF, consume just
  // this one byte.
  if (length == 0 || lead > 0xF4) return kReplacementCharacter;
  // The mask keeps the lead's payload bits. For E2 82 AC it leaves 2, and the loop then makes 0x82
  // and 0x20AC, the euro sign.
  char32_t codepoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // A sequence cut short gives one replacement and resumes at the byte that broke it.
    if (offset >= text.size() || !IsContinuation(static_cast<unsigned char>(text[offset])))
      return kReplacementCharacter;
    codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[offset++]) & 0x3F);
  }
  // The whole sequence is already consumed here, so C0 80 gives one replacement, not two.
  if (codepoint < kSmallest[length] || codepoint > kMaxCodepoint ||
      (codepoint >= kSurrogateFirst && codepoint <= kSurrogateLast))
    return kReplacementCharacter;
  return codepoint;
}

// Expects a valid code point and does not check it. U+0416 becomes D0 96.
void AppendCodepoint(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

}  // namespace Palvenor::Engine
