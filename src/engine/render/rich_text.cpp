/*
 * Splits marked-up text into plain characters and a list of colour runs that index into them.
 * Parse walks the text once: at each "<" it asks ReadTag, which either recognises a tag to be
 * skipped or leaves the character as text. A small stack of open colours decides which colour
 * returns when a tag closes.
 */
#include "engine/render/rich_text.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/render/utf8.hpp"

namespace Palvenor::Engine {

namespace {

constexpr std::size_t kLongestTag = 32;
constexpr std::array<std::pair<std::string_view, unsigned>, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"white", 0xffffff},   {"yellow", 0xffff00},
}};

// The whole string must be hex digits: an empty string, a stray letter or a value too large for
// unsigned gives nothing.
std::optional<unsigned> ParseHex(std::string_view digits) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view value) {
  // One pair of quotes is dropped, so "red" in quotes reads as red; the size test keeps a lone
  // quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') {
    auto hex = ParseHex(value.substr(1));
    if (!hex) return std::nullopt;
    if (value.size() == 7) return Color::FromHex(*hex);
    // With eight digits the last two are alpha: #FF000080 gives the colour FF0000 and alpha
    // 128/255, about 0.5.
    if (value.size() == 9) return Color::FromHex(*hex >> 8, (*hex & 0xff) / 255.f);
    return std::nullopt;
  }
  for (auto& [name, rgb] : kNamedColors)
    if (name == value) return Color::FromHex(rgb);
  return std::nullopt;
}

enum class Tag { None, Open, Close, Ignored };

// What the tag at the start of text is, and how many bytes it takes.
Tag ReadTag(std::string_view text, std::size_t& length, Color& color) {
  auto end = text.find('>');
  // A ">" further away than this does not make a tag, so a lone "<" in a sentence stays text.
  if (end == std::string_view::npos || end > kLongestTag) return Tag::None;
  length = end + 1;
  std::string_view body = text.substr(1, end - 1);
  if (body == "/color") return Tag::Close;
  if (body == "b" || body == "/b" || body == "i" || body == "/i") return Tag::Ignored;
  constexpr std::string_view kOpen = "color=";
  if (body.starts_with(kOpen))
    if (auto parsed = ParseColor(body.substr(kOpen.size()))) {
      color = *parsed;
      return Tag::Open;
    }
  return Tag::None;
}

}  // namespace

void StyledText::Parse(std::string_view text, bool richText) {
  chars.clear();
  runs.assign(1, ColorRun{});
  // Colours still open, innermost last; a small fixed stack, as labels nest a level or two.
  constexpr std::size_t kDepth = 8;
  std::array<Color, kDepth> open;
  std::size_t depth = 0, overflowed = 0;
  auto startRun = [&](bool tinted, Color color) {
    ColorRun run{static_cast<std::uint32_t>(chars.size()), tinted, color};
    // A run that got no characters is replaced, so text that opens with a colour tag still has its
    // first run at 0.
    if (runs.back().start == run.start) {
      runs.back() = run;
    } else if (!(runs.back().tinted == tinted && runs.back().color == color)) {
      runs.push_back(run);
    }
  };
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t length = 0;
    Color color;
    Tag tag =
        richText && text[offset] == '<' ? ReadTag(text.substr(offset), length, color) : Tag::None;
    if (tag == Tag::None) {
      chars.push_back(NextCodepoint(text, offset));
      continue;
    }
    offset += length;
    if (tag == Tag::Open) {
      // Past eight open colours a tag is counted, not stored; its closing tag then lowers the
      // count and leaves the outer colours open.
      if (depth == kDepth) {
        ++overflowed;
        continue;
      }
      open[depth++] = color;
      startRun(true, color);
    } else if (tag == Tag::Close) {
      if (overflowed > 0) {
        --overflowed;
      } else if (depth > 0) {  // a stray closing tag is dropped
        --depth;
        // Goes back to the enclosing colour, or to the label's own when none is left open.
        startRun(depth > 0, depth > 0 ? open[depth - 1] : Color{});
      }
    }
  }
}

}  // namespace Palvenor::Engine
