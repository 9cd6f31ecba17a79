/*
 * Breaks styled text into lines, places its glyphs in a box and draws them as textured quads.
 * Lines are measured in whole-font-size pixels, while boxes, pens and bounds are in units, with
 * pixelScale between the two. LayoutText measures into scratch memory and then places from it;
 * TextBlock keeps the result until the text, style, box, scale or font face differs. Draw uses the
 * last layout as it stands, so Layout has to run first.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/render/glyph_cache.hpp"
#include "engine/render/text_system.hpp"

namespace Palvenor::Engine {

namespace {

// Rounding of fractional advances never pushes a line that fits onto the next one.
constexpr float kFitSlack = 0.01f;
// How far from an upright, unscaled mapping a text may be and still snap to whole pixels.
constexpr float kCrispTolerance = 1e-3f;
constexpr char32_t kLineBreak = U'\n';
constexpr char32_t kFirstPrintable = 0x20;
// A quarter of the largest float, so that multiplying by a pixel scale of up to 4 still gives a
// finite number.
constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

struct CharMetric {
  float advance = 0;
  float kerning = 0;  // with the character before it, when both are on one line
};

struct LineSpan {
  std::uint32_t begin = 0, end = 0;  // characters [begin, end), the line break excluded
  float width = 0;                   // pixels, trailing spaces excluded
};

// Scratch memory for layouts, reused so that laying text out again allocates nothing new.
struct Scratch {
  std::vector<CharMetric> metrics;
  std::vector<LineSpan> lines;
};
// Each Measure overwrites this, and PlaceLines reads it, so the last Measure before placing must
// be for the same text and pixel size.
thread_local Scratch scratch;

int ToPixels(float units, float pixelScale) {
  // At least one pixel: 0.3 units at scale 1 would round to a size of 0.
  return std::max(1, static_cast<int>(std::lround(units * pixelScale)));
}

void MeasureChars(const StyledText& text, FontFace& face, int pixelSize) {
  const auto& chars = text.chars;
  // Entry i belongs to character i of the text, line breaks included, so line spans can index
  // both.
  scratch.metrics.resize(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    CharMetric& m = scratch.metrics[i];
    // A tab is as wide as a space; other control characters take no room.
    if (c == U'\t') c = U' ';
    m.advance = c < kFirstPrintable ? 0 : face.Advance(c, pixelSize);
    // The first character and one that follows a line break have no neighbour on their line to
    // kern with.
    bool joined = i > 0 && chars[i - 1] != kLineBreak;
    m.kerning = joined ? face.Kerning(chars[i - 1], c, pixelSize) : 0;
  }
}

// Kerning of the first character is left out, as it refers to a character on the line before.
// Advances 10 and 8 with a kerning of -1 between them give 17.
float SpanWidth(const StyledText& text, std::uint32_t begin, std::uint32_t end) {
  while (end > begin && IsBreakingSpace(text.chars[end - 1])) --end;
  float width = 0;
  for (std::uint32_t i = begin; i < end; ++i)
    width += scratch.metrics[i].advance + (i > begin ? scratch.metrics[i].kerning : 0);
  return width;
}

// Greedy breaking: a line ends at a line break, or at its last space before the width runs
// out; a word longer than the line is cut where it runs out.
void BreakLines(const StyledText& text, bool wrap, float maxWidth) {
  auto& lines = scratch.lines;
  lines.clear();
  const auto n = static_cast<std::uint32_t>(text.chars.size());
  if (n == 0) return;
  // With characters 10 wide and room for 45, "ab cd ef" reaches 50 at "d" and breaks at the space
  // before "c"; it reaches 50 again at "f" and breaks before "e", which leaves "ab", "cd" and
  // "ef".
  std::uint32_t start = 0;
  // Signed and wider than the indices, so that -1 can mean no space on this line yet.
  std::int64_t lastSpace = -1;
  float width = 0;
  auto charWidth = [&](std::uint32_t i) {
    return scratch.metrics[i].advance + (i > start ? scratch.metrics[i].kerning : 0);
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    char32_t c = text.chars[i];
    if (c == kLineBreak) {
      // A line break ends the line even when it is empty, so two in a row leave a blank line.
      lines.push_back({start, i});
      start = i + 1, width = 0, lastSpace = -1;
      continue;
    }
    // A space does not start a new line but hangs over the edge, where the line's width leaves it
    // out. Requiring i > start gives each line at least one character, however narrow the box.
    if (wrap && !IsBreakingSpace(c) && i > start && width + charWidth(i) > maxWidth + kFitSlack) {
      if (lastSpace >= start) {
        lines.push_back({start, static_cast<std::uint32_t>(lastSpace)});
        start = static_cast<std::uint32_t>(lastSpace) + 1;
        // The characters after the last space move to the new line and are measured again from its
        // start; none of them is a space, so none is trimmed.
        width = SpanWidth(text, start, i);
      }
      // The moved part of the word may still be too wide together with this character; then the
      // word is cut just before it.
      if (i > start && width + charWidth(i) > maxWidth + kFitSlack) {
        lines.push_back({start, i});
        start = i, width = 0;
      }
      lastSpace = -1;
    }
    if (IsBreakingSpace(c)) lastSpace = i;
    width += charWidth(i);
  }
  // The rest of the text is the last line. After a closing line break it is empty but still takes
  // up height.
  lines.push_back({start, n});
  for (LineSpan& line : lines) line.width = SpanWidth(text, line.begin, line.end);
}

// Baselines are one advance apart, with ascent above the first and descent below the last: 3 lines
// with advance 20, ascent 15 and descent 5 take 2 * 20 + 20 = 60.
float LinesHeight(int count, const FontMetrics& metrics, float lineAdvance) {
  return count > 0 ? (count - 1) * lineAdvance + metrics.ascent + metrics.descent : 0;
}

struct Measured {
  FontMetrics metrics;
  float lineAdvance = 0;
  float width = 0;  // widest line, pixels
  float height = 0;
  bool fits = true;
};

// Breaks the text into scratch.lines at a pixel size and says whether it fits the box.
Measured Measure(const StyledText& text, const TextStyle& style, FontFace& face, int pixelSize,
                 const Rect& box, float pixelScale) {
  Measured m;
  m.metrics = face.Metrics(pixelSize);
  m.lineAdvance = m.metrics.lineHeight * style.lineSpacing;
  MeasureChars(text, face, pixelSize);
  BreakLines(text, style.wrap, box.width * pixelScale);
  for (const LineSpan& line : scratch.lines) m.width = std::max(m.width, line.width);
  m.height = LinesHeight(static_cast<int>(scratch.lines.size()), m.metrics, m.lineAdvance);
  // The box is in units and the text in pixels, so the box is scaled before the two are compared.
  // With wrapping on, the height usually decides, as long words are cut to the width.
  m.fits = m.width <= box.width * pixelScale + kFitSlack &&
           m.height <= box.height * pixelScale + kFitSlack;
  return m;
}

// The largest whole size between the style's bounds that fits; the smallest when none does.
float BestFitSize(const StyledText& text, const TextStyle& style, FontFace& face, const Rect& box,
                  float pixelScale) {
  // Bounds are narrowed to whole sizes inside them: 10.5 to 20.5 searches 11 to 20. A maximum
  // below the minimum leaves the minimum as the one size to try.
  int low = static_cast<int>(std::ceil(std::max(1.f, style.minSize)));
  int high = std::max(low, static_cast<int>(std::floor(style.maxSize)));
  int best = -1;
  // Halving the range relies on smaller sizes fitting whenever a larger one does. From 10 to 20 it
  // tries 15; if that fits it goes on with 16 to 20, otherwise with 10 to 14.
  while (low <= high) {
    int mid = low + (high - low) / 2;
    if (Measure(text, style, face, ToPixels(static_cast<float>(mid), pixelScale), box, pixelScale)
            .fits) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return static_cast<float>(best >= 0 ? best : std::ceil(std::max(1.f, style.minSize)));
}

// The share of the free space that goes before the text: to its left here, above it in the
// vertical version.
float AlignShare(HorizontalAlign a) {
  return a == HorizontalAlign::Left ? 0 : a == HorizontalAlign::Center ? 0.5f : 1;
}
float AlignShare(VerticalAlign a) {
  return a == VerticalAlign::Top ? 0 : a == VerticalAlign::Middle ? 0.5f : 1;
}

void PlaceLines(const StyledText& text, const TextStyle& style, const Measured& m, int lineCount,
                const Rect& box, TextLayout& out) {
  const float scale = out.pixelScale;
  const float height = LinesHeight(lineCount, m.metrics, m.lineAdvance) / scale;
  // Up is positive. A text 40 high in the middle of a box from 0 to 100 has 60 free, so its top is
  // at 100 - 30 = 70. A text taller than the box has negative free space and sticks out on both
  // sides when in the middle.
  const float top = box.y + box.height - (box.height - height) * AlignShare(style.vertical);
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  // Characters are visited in rising order, so the run index just moves forward and is not reset
  // between lines.
  std::uint32_t run = 0;
  for (int k = 0; k < lineCount; ++k) {
    const LineSpan& line = scratch.lines[k];
    float baseline = top - (m.metrics.ascent + k * m.lineAdvance) / scale;
    // The width leaves out trailing spaces, so they do not pull a centred or right-aligned line to
    // the left.
    float x0 = box.x + (box.width - line.width / scale) * AlignShare(style.horizontal);
    left = std::min(left, x0);
    right = std::max(right, x0 + line.width / scale);
    float pen = 0;  // pixels from the line's start
    for (std::uint32_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen += scratch.metrics[i].kerning;
      while (run + 1 < text.runs.size() && text.runs[run + 1].start <= i) ++run;
      char32_t c = text.chars[i];
      // Spaces and control characters get no glyph, but their advance still moves the pen.
      if (c >= kFirstPrintable && !IsBreakingSpace(c))
        out.glyphs.push_back({c, {x0 + pen / scale, baseline}, run, nullptr, nullptr});
      pen += scratch.metrics[i].advance;
    }
  }
  out.lineCount = lineCount;
  // With no lines, left and right still hold their extreme starting values, so the bounds become
  // an empty rectangle at the box's top left.
  out.bounds = lineCount > 0 ? Rect{left, top - height, right - left, height}
                             : Rect{box.x, box.y + box.height, 0, 0};
}

}  // namespace

void LayoutText(const StyledText& text, const TextStyle& style, FontFace& face, const Rect& box,
                float pixelScale, TextLayout& out) {
  out.glyphs.clear();
  // Draw looks the glyph pictures up again for the new codepoints and sizes.
  out.glyphsResolved = false;
  ++out.generation;
  out.pixelScale = pixelScale > 0 ? pixelScale : 1;
  out.fontSize =
      style.bestFit ? BestFitSize(text, style, face, box, out.pixelScale) : style.fontSize;
  out.pixelSize = ToPixels(out.fontSize, out.pixelScale);
  out.outlinePixels = style.outlineWidth > 0 ? ToPixels(style.outlineWidth, out.pixelScale) : 0;
  // Needed even after a best-fit search, which leaves the scratch memory at the last size it
  // tried, not the one it chose.
  Measured m = Measure(text, style, face, out.pixelSize, box, out.pixelScale);
  // Tells of the whole text, before any lines are cut off below.
  out.fits = m.fits;
  int lineCount = static_cast<int>(scratch.lines.size());
  // Whole lines go from the bottom until the rest fits: with 20 for each line and a box of 50,
  // three lines become two. A box lower than one line shows nothing.
  if (style.overflow == VerticalOverflow::Truncate)
    while (lineCount > 0 && LinesHeight(lineCount, m.metrics, m.lineAdvance) >
                                box.height * out.pixelScale + kFitSlack)
      --lineCount;
  PlaceLines(text, style, m, lineCount, box, out);
}

// ---- TextBlock

bool TextBlock::SetString(std::string_view text) {
  if (text == text_) return false;
  text_.assign(text);
  // Marks both the parsed text and the remembered layouts as out of date; they are redone when
  // next asked for.
  ++textVersion_;
  return true;
}

const StyledText& TextBlock::Styled() {
  if (styledVersion_ != textVersion_ || styledRich_ != style.richText) {
    styled_.Parse(text_, style.richText);
    styledVersion_ = textVersion_;
    styledRich_ = style.richText;
  }
  return styled_;
}

bool TextBlock::Matches(const Key& key, const Rect& box, float pixelScale,
                        const FontFace& face) const {
  // The style is compared by value, so a caller may change its fields directly without announcing
  // it. The face is compared by address.
  return key.textVersion == textVersion_ && key.box == box && key.pixelScale == pixelScale &&
         key.face == &face && key.style == style;
}

void TextBlock::Remember(Key& key, const Rect& box, float pixelScale, const FontFace& face) {
  key.textVersion = textVersion_;
  key.box = box;
  key.pixelScale = pixelScale;
  key.face = &face;
  key.style = style;
}

// The returned layout is reused: the next call with other inputs rewrites it in place.
const TextLayout& TextBlock::Layout(const Rect& box, float pixelScale, FontFace& face) {
  if (!Matches(layoutKey_, box, pixelScale, face)) {
    LayoutText(Styled(), style, face, box, pixelScale, layout_);
    Remember(layoutKey_, box, pixelScale, face);
  }
  return layout_;
}

glm::vec2 TextBlock::PreferredSize(float width, float pixelScale, FontFace& face) {
  // Serves as the key for the remembered answer; the layouts below use boxes of their own.
  Rect box{0, 0, width, 0};
  if (Matches(preferredKey_, box, pixelScale, face)) return preferred_;
  TextStyle measured = style;
  measured.bestFit = false;
  // The preferred size of a best-fit text is that of its largest font size, with no search.
  if (style.bestFit) measured.fontSize = style.maxSize;
  measured.overflow = VerticalOverflow::Overflow;
  measured.wrap = false;
  // From the box's top left: centred in an unbounded box, a text's edges would lie so far out
  // that their difference is lost to the floats' precision.
  measured.horizontal = HorizontalAlign::Left;
  measured.vertical = VerticalAlign::Top;
  // The first pass, without wrapping, gives the width; the second wraps at the given width and
  // gives the height. A text 300 wide asked about 200 thus answers 300 by the height of its
  // wrapped lines. Both write to scratch_, so the layout that Draw uses is left alone.
  LayoutText(Styled(), measured, face, {0, 0, kUnbounded, kUnbounded}, pixelScale, scratch_);
  preferred_.x = scratch_.bounds.width;
  measured.wrap = style.wrap;
  LayoutText(Styled(), measured, face, {0, 0, width, kUnbounded}, pixelScale, scratch_);
  preferred_.y = scratch_.bounds.height;
  Remember(preferredKey_, box, pixelScale, face);
  return preferred_;
}

namespace {

void AddGlyph(DrawContext& context, const Affine2& toPixels, bool crisp, float scale, glm::vec2 pen,
              const GlyphEntry* glyph, Rgba8 color) {
  if (!glyph || glyph->texture == kNoTexture) return;
  glm::vec2 topLeft = pen + glm::vec2(glyph->left, glyph->top) / scale;
  glm::vec2 size = glm::vec2(glyph->width, glyph->height) / scale;
  glm::vec2 corners[4];
  if (crisp) {
    // Upright at the size it was rasterised for: one texel to one pixel, on whole pixels.
    glm::vec2 p = glm::round(toPixels.Apply(topLeft));
    // Pixel rows count downwards, so the height is added here, while in the text's own space below
    // it is subtracted.
    glm::vec2 w{static_cast<float>(glyph->width), 0}, h{0, static_cast<float>(glyph->height)};
    corners[0] = p, corners[1] = p + w, corners[2] = p + w + h, corners[3] = p + h;
  } else {
    corners[0] = toPixels.Apply(topLeft);
    corners[1] = toPixels.Apply(topLeft + glm::vec2(size.x, 0));
    corners[2] = toPixels.Apply(topLeft + glm::vec2(size.x, -size.y));
    corners[3] = toPixels.Apply(topLeft + glm::vec2(0, -size.y));
  }
  // Corners run from the top left to the top right, bottom right and bottom left, and the texture
  // coordinates follow the same order.
  const glm::vec2 a = glyph->uvTopLeft, b = glyph->uvBottomRight;
  const Vertex v[4] = {{corners[0], color, a},
                       {corners[1], color, {b.x, a.y}},
                       {corners[2], color, b},
                       {corners[3], color, {a.x, b.y}}};
  context.list->AddQuad(glyph->texture, context.clip, context.blend, v);
}

// Wants x scaled by the pixel scale, y by its negative, and no turn or skew. The offset is not
// looked at, as rounding to whole pixels takes care of it.
bool IsCrisp(const Affine2& toPixels, float scale) {
  float tolerance = kCrispTolerance * scale;
  return std::abs(toPixels.a.y) < tolerance && std::abs(toPixels.b.x) < tolerance &&
         std::abs(toPixels.a.x - scale) < tolerance && std::abs(toPixels.b.y + scale) < tolerance;
}

Rgba8 Faded(Color color, float alpha) {
  color.a *= alpha;
  return ToRgba8(color);
}

}  // namespace

void TextBlock::Draw(DrawContext& context, const Affine2& localToWorld, const Color& color,
                     FontFace& face) {
  TextLayout& layout = layout_;
  if (layout.glyphs.empty() || !face.CanDraw() || color.a * context.alpha <= 0) return;
  // Glyphs are looked up at the first draw after a layout and kept until the next layout clears
  // the flag.
  if (!layout.glyphsResolved) {
    for (PlacedGlyph& g : layout.glyphs) {
      g.body = face.Glyph(g.codepoint, layout.pixelSize, 0);
      if (layout.outlinePixels > 0)
        g.outline = face.Glyph(g.codepoint, layout.pixelSize, layout.outlinePixels);
    }
    layout.glyphsResolved = true;
  }
  const Affine2 toPixels = context.worldToPixels * localToWorld;
  const float scale = layout.pixelScale;
  const bool crisp = IsCrisp(toPixels, scale);
  // All outlines go before all bodies, so that one letter's outline does not cover its neighbour.
  if (layout.outlinePixels > 0) {
    // The outline fades with the label: an outline alpha of .5 under a label alpha of .5 gives
    // .25, before the context's alpha.
    Rgba8 outline =
        Faded(style.outlineColor.WithAlpha(style.outlineColor.a * color.a), context.alpha);
    for (const PlacedGlyph& g : layout.glyphs)
      AddGlyph(context, toPixels, crisp, scale, g.pen, g.outline, outline);
  }
  const auto& runs = styled_.runs;
  for (const PlacedGlyph& g : layout.glyphs) {
    // PreferredSize may have parsed newer text since this layout was made, so a glyph's run can
    // lie past the end of the runs; the clamp keeps the index in range.
    const ColorRun& run = runs[std::min<std::size_t>(g.run, runs.size() - 1)];
    // A tag's colour replaces the label's but still takes on its alpha, so tinted words fade along
    // with the rest.
    Color c = run.tinted ? run.color.WithAlpha(run.color.a * color.a) : color;
    AddGlyph(context, toPixels, crisp, scale, g.pen, g.body, Faded(c, context.alpha));
  }
}

}  // namespace Palvenor::Engine
