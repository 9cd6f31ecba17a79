#pragma once
// Lays text out in a box, the same way for labels on a canvas and for texts in the world: word
// wrap, explicit line breaks, alignment, line spacing, kerning, shrinking to fit between two
// sizes, and cutting off lines that do not fit. A TextBlock keeps the last layout and redoes it
// only when the text, the style, the box or the pixel scale changed, so a label at rest costs
// nothing to lay out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/rich_text.hpp"

namespace Palvenor::Engine {

class FontFace;
struct GlyphEntry;

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
// What happens to lines below the box: drawn anyway, or left out.
enum class VerticalOverflow : std::uint8_t { Overflow, Truncate };

struct TextStyle {
  std::string font;  // resource name; empty: the world's default font
  float fontSize = 40;
  float lineSpacing = 1;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  VerticalOverflow overflow = VerticalOverflow::Overflow;
  // Shrink to fit: the largest whole size between these that fits the box; fontSize is unused.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  bool richText = true;
  Color outlineColor = Color::FromHex(0x24143a);
  float outlineWidth = 0;  // in the text's own units; 0 draws no outline

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0, 0};    // on the baseline, in the box's local space
  std::uint32_t run = 0;  // index into the colour runs
  const GlyphEntry* body = nullptr;
  const GlyphEntry* outline = nullptr;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // spaces and line breaks take no glyph
  float fontSize = 0;               // the size used, after shrinking to fit
  int pixelSize = 0;
  int outlinePixels = 0;
  float pixelScale = 1;  // output pixels per unit of the box it was made for
  int lineCount = 0;
  Rect bounds;       // of the laid-out lines, in the box's local space
  bool fits = true;  // every line fits the box's width and all lines its height
  bool glyphsResolved = false;
  std::uint64_t generation = 0;  // counts layouts, so a caller sees when one was redone
};

// Lays text out in box (local units) with pixelScale output pixels to a unit.
void LayoutText(const StyledText& text, const TextStyle& style, FontFace& face, const Rect& box,
                float pixelScale, TextLayout& out);

class TextBlock {
 public:
  const std::string& String() const { return text_; }
  // Returns whether the text changed; an equal text costs no copy.
  bool SetString(std::string_view text);

  TextStyle style;

  // The layout for this box and scale; laid out again only when something changed.
  const TextLayout& Layout(const Rect& box, float pixelScale, FontFace& face);
  // The size the text takes at its font size: unwrapped width, and height wrapped at width.
  glm::vec2 PreferredSize(float width, float pixelScale, FontFace& face);
  // Adds the quads of the current layout: outlines first, under every body.
  void Draw(DrawContext& context, const Affine2& localToWorld, const Color& color, FontFace& face);

 private:
  const StyledText& Styled();

  std::string text_;
  std::uint64_t textVersion_ = 1;
  StyledText styled_;
  std::uint64_t styledVersion_ = 0;
  bool styledRich_ = true;

  TextLayout layout_;
  struct Key {
    std::uint64_t textVersion = 0;
    TextStyle style;
    Rect box;
    float pixelScale = 0;
    const FontFace* face = nullptr;
  };
  bool Matches(const Key& key, const Rect& box, float pixelScale, const FontFace& face) const;
  void Remember(Key& key, const Rect& box, float pixelScale, const FontFace& face);
  Key layoutKey_;
  Key preferredKey_;
  glm::vec2 preferred_{0, 0};
  TextLayout scratch_;
};

}  // namespace Palvenor::Engine
