/*
 * Follows text from UTF-8 bytes and colour markup, through line layout and size fitting, to the
 * quads a frame draws. The layout tests pass a string through StyledText into LayoutText with a
 * font of fixed advances, so expected positions can be worked out by hand. The scene tests draw a
 * World and then read the vertices and the counters of the fakes, which have to outlive whatever
 * holds their addresses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_system.hpp"
#include "engine/render/utf8.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/text.hpp"
#include "text_fakes.hpp"

using namespace Palvenor::Engine;
using Testing::CountingRenderer;
using Testing::FixedAdvanceRasterizer;

namespace {

struct Line {
  std::string text;  // ASCII of its glyphs
  float x, baseline;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << '{' << l.text << ' ' << l.x << ' ' << l.baseline << '}';
}

// Rebuilds lines from the flat glyph list, starting one whenever the pen's y differs from the last
// baseline. It relies on glyphs coming line by line, and the cast holds only for ASCII. Spaces
// leave no glyph, so "one two" reads back as "onetwo".
std::vector<Line> Lines(const TextLayout& layout) {
  std::vector<Line> lines;
  for (const PlacedGlyph& g : layout.glyphs) {
    if (lines.empty() || lines.back().baseline != g.pen.y) lines.push_back({"", g.pen.x, g.pen.y});
    lines.back().text += static_cast<char>(g.codepoint);
  }
  return lines;
}

// Lays text out with the fixed-advance font in a 100 x 100 box centred on the origin.
struct Layouts {
  FixedAdvanceRasterizer rasterizer;
  GlyphCache glyphs{nullptr, &rasterizer};
  FontFace face{&rasterizer, &glyphs, 1};
  StyledText styled;
  TextLayout layout;

  // Parses and lays out in one step. The result refers to the member layout, so a second Run on
  // the same object overwrites what the first returned.
  const TextLayout& Run(std::string_view text, const TextStyle& style,
                        Rect box = {-50, -50, 100, 100}, float pixelScale = 1) {
    styled.Parse(text, style.richText);
    LayoutText(styled, style, face, box, pixelScale, layout);
    return layout;
  }
};

TextStyle Style(HorizontalAlign h = HorizontalAlign::Left, VerticalAlign v = VerticalAlign::Top) {
  TextStyle style;
  style.fontSize = 20;  // glyphs 10 wide, lines 20 tall, baseline 16 below the top
  style.horizontal = h;
  style.vertical = v;
  return style;
}

}  // namespace

TEST(Text, DecodesUtf8AndReplacesMalformedBytes) {
  struct Case {
    std::string_view bytes;
    std::u32string codepoints;
  };
  // Some literals are split because a hex escape takes in every hex digit after it, and the b or A
  // would become part of the byte. A malformed sequence gives one U+FFFD however long it is: ED A0
  // 80 yields one, not three.
  const Case cases[] = {
      {"Уровень", U"Уровень"},
      {"Détruit × 5 €", U"Détruit × 5 €"},
      {"\xF0\x9F\x92\x8E", U"\U0001F48E"},
      {"a\xFF"
       "b",
       U"a\uFFFDb"},  // a byte that never starts a sequence
      {"\xD0"
       "A",
       U"\uFFFDA"},                 // cut short: the next byte is kept
      {"\xC0\xAF", U"\uFFFD"},      // an overlong slash
      {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
      {"\xE2\x82", U"\uFFFD"},      // cut off by the end
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // NextCodepoint moves offset past what it consumed. The loop has no step of its own, so it
    // ends only if malformed bytes advance it too.
    for (std::size_t offset = 0; offset < c.bytes.size();)
      decoded += NextCodepoint(c.bytes, offset);
    EXPECT_EQ(decoded, c.codepoints) << c.bytes;
    if (c.codepoints.find(kReplacementCharacter) != std::u32string::npos) continue;
    std::string encoded;  // well-formed text comes back byte for byte
    for (char32_t codepoint : c.codepoints) AppendCodepoint(encoded, codepoint);
    EXPECT_EQ(encoded, c.bytes);
  }
}

TEST(Text, ColourTagsSplitRunsAndOtherTagsStayVisible) {
  const Color blue = Color::FromHex(0x005DFF);
  struct Case {
    std::string_view markup;
    std::u32string chars;
    std::vector<ColorRun> runs;
  };
  // A run holds the index of its first character, whether a tag coloured it, and the colour.
  // Indices count code points, not bytes, so the Cyrillic phrase ends at 18. Closing a nested tag
  // returns to the enclosing colour: d, at 3, is red again. The b tags and an unmatched closing
  // colour tag vanish without starting a run.
  const Case cases[] = {
      {"<color=#005DFF>Волшебных наградах</color> ",
       U"Волшебных наградах ",
       {{0, true, blue}, {18, false, {}}}},
      {"a<color=red>b<color=#00FF0080>c</color>d</color>e",
       U"abcde",
       {{0, false, {}},
        {1, true, Color::FromHex(0xff0000)},
        {2, true, Color::FromHex(0x00ff00, 128 / 255.f)},
        {3, true, Color::FromHex(0xff0000)},
        {4, false, {}}}},
      {"<b>Next</b> </color>level", U"Next level", {{0, false, {}}}},
      {"I <3 gems <color=nope>x", U"I <3 gems <color=nope>x", {{0, false, {}}}},
  };
  for (const Case& c : cases) {
    StyledText styled;
    styled.Parse(c.markup, true);
    EXPECT_EQ(std::u32string(styled.chars.begin(), styled.chars.end()), c.chars) << c.markup;
    EXPECT_EQ(styled.runs, c.runs) << c.markup;
  }
  StyledText plain;
  // An opening tag of 11 characters, the x and a closing tag of 8 make 20.
  plain.Parse("<color=red>x</color>", false);
  EXPECT_EQ(plain.chars.size(), 20u) << "without rich text, tags are text";
}

TEST(Text, WrapsAlignsAndBreaksLines) {
  struct Case {
    std::string_view text;
    TextStyle style;
    std::vector<Line> lines;
    bool fits = true;
  };
  TextStyle spaced = Style();
  spaced.lineSpacing = 1.5f;
  TextStyle unwrapped = Style();
  unwrapped.wrap = false;
  TextStyle truncated = Style();
  truncated.overflow = VerticalOverflow::Truncate;
  // The box spans y = 50 down to -50, so the top baseline is 50 - 16 = 34 and the next 14.
  // Centred, two lines are 40 tall and start at 20, giving 4 and -16, and Hello, 50 wide, starts
  // at -25. At the bottom the block starts at -10, giving -26 and -46. A spacing of 1.5 steps 30.
  // A word of 12 glyphs breaks after the 10 that fill the width.
  const Case cases[] = {
      {"Hello world", Style(), {{"Hello", -50, 34}, {"world", -50, 14}}},
      {"Hello world",
       Style(HorizontalAlign::Center, VerticalAlign::Middle),
       {{"Hello", -25, 4}, {"world", -25, -16}}},
      {"Hello world",
       Style(HorizontalAlign::Right, VerticalAlign::Bottom),
       {{"Hello", 0, -26}, {"world", 0, -46}}},
      {"Hello world", spaced, {{"Hello", -50, 34}, {"world", -50, 4}}},
      {"ab\r\ncd", Style(HorizontalAlign::Center), {{"ab", -10, 34}, {"cd", -10, 14}}},
      {"abcdefghijkl", Style(), {{"abcdefghij", -50, 34}, {"kl", -50, 14}}},
      {"one two  three", Style(), {{"onetwo", -50, 34}, {"three", -50, 14}}},
      {"Hello world", unwrapped, {{"Helloworld", -50, 34}}, false},
      {"1\n2\n3\n4\n5\n6",
       truncated,
       {{"1", -50, 34}, {"2", -50, 14}, {"3", -50, -6}, {"4", -50, -26}, {"5", -50, -46}},
       false},
  };
  for (const Case& c : cases) {
    Layouts layouts;
    const TextLayout& layout = layouts.Run(c.text, c.style);
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
    // fits turns false in both directions: an unwrapped line of 110 in a width of 100, and six
    // lines of 20 in a height of 100, where the sixth is dropped.
    EXPECT_EQ(layout.fits, c.fits) << c.text;
  }
  // Kerning pulls a pair together and the rest of the line follows.
  Layouts layouts;
  // The table names the pair A, V but not V, A: V stands at -50 + 10 - 2 = -42, and the last A one
  // plain advance later.
  layouts.rasterizer.kerning[{U'A', U'V'}] = -2;
  const TextLayout& kerned = layouts.Run("AVA", Style());
  ASSERT_EQ(kerned.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(kerned.glyphs[1].pen.x, -42);
  EXPECT_FLOAT_EQ(kerned.glyphs[2].pen.x, -32);
}

TEST(Text, ShrinkToFitPicksTheLargestSizeThatFits) {
  struct Case {
    std::string_view text;
    Rect box;
    bool wrap;
    float pixelScale;
    float size;
    int lines;
    bool fits;
  };
  // Glyphs are half the size wide, so 11 of them take 99 at size 18 and 104.5 at 19. Unwrapped,
  // that makes 18 the limit; wrapped, two lines at 20 fill the 40 exactly and 21 would need 42.
  // Twenty letters in a width of 40 still need three lines at the minimum of 10, so that size is
  // kept and fits is false.
  const Case cases[] = {
      // One line up to 18; at 19 and 20 it wraps onto two lines that still fit 40 high.
      {"Hello world", {0, 0, 100, 40}, true, 1, 20, 2, true},
      {"Hello world", {0, 0, 100, 40}, true, 0.5f, 20, 2, true},
      {"Hello world", {0, 0, 100, 100}, false, 1, 18, 1, true},
      {"Supercalifragilistic", {0, 0, 40, 10}, true, 1, 10, 3, false},
  };
  for (const Case& c : cases) {
    TextStyle style = Style();
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 40;
    style.wrap = c.wrap;
    Layouts layouts;
    const TextLayout& layout = layouts.Run(c.text, style, c.box, c.pixelScale);
    EXPECT_EQ(layout.fontSize, c.size) << c.text << " at " << c.pixelScale;
    EXPECT_EQ(layout.lineCount, c.lines) << c.text;
    EXPECT_EQ(layout.fits, c.fits) << c.text;
  }
}

namespace {

// A world with the fixed-advance font, a counting renderer and a screen canvas.
struct TextScene {
  FixedAdvanceRasterizer rasterizer;
  CountingRenderer renderer;
  // Holds the addresses of the two fakes above. Members are destroyed in reverse order, so the
  // world goes before them.
  World world{DeviceServices{.renderer = &renderer, .fonts = &rasterizer}};
  RenderSystem& render = world.AddSystem<RenderSystem>(world);
  TextSystem& texts = world.AddSystem<TextSystem>(world);
  GameObject& canvas = world.CreateObject("Canvas");
  DrawList list;

  TextScene() { canvas.AddComponent<Canvas>(); }
  Text& Label(std::string_view text, glm::vec2 size = {300, 100}) {
    auto& object = world.CreateObject("Label", &canvas);
    object.GetTransform().SetSizeDelta(size);
    auto& label = object.AddComponent<Text>(text);
    label.Style() = Style(HorizontalAlign::Center, VerticalAlign::Middle);
    return label;
  }
  void Draw(ImageSize output = {1080, 1920}) { world.Draw(list, output); }
};

}  // namespace

TEST(Text, GlyphsAreRasterisedAndUploadedOnceAndShareAPage) {
  TextScene scene;
  Text& label = scene.Label("Hello Hello");
  label.Style().outlineWidth = 2;
  label.Style().outlineColor = Color::FromHex(0x000000);
  scene.Draw();
  EXPECT_EQ(scene.renderer.updated, 8) << "H, e, l, o, each with its outline";
  EXPECT_EQ(scene.rasterizer.renders, 8) << "measuring the label rasterised nothing";
  EXPECT_EQ(scene.renderer.created, 1);
  // Ten glyphs, as the space draws nothing, once as outline and once as fill, four vertices each:
  // the fill starts at vertex 40.
  ASSERT_EQ(scene.list.vertices.size(), 2u * 10 * 4);
  EXPECT_EQ(scene.list.vertices[0].color, (Rgba8{0, 0, 0, 255})) << "outlines come first";
  EXPECT_EQ(scene.list.vertices[40].color, (Rgba8{255, 255, 255, 255}));
  for (auto& v : scene.list.vertices) {
    EXPECT_EQ(v.position.x, std::round(v.position.x)) << "on whole pixels";
    EXPECT_EQ(v.position.y, std::round(v.position.y));
  }

  std::uint64_t generation = label.CurrentLayout().generation;
  int renders = scene.rasterizer.renders;
  scene.Label("Hole").Style().outlineWidth = 2;
  scene.Draw();
  scene.Draw();
  EXPECT_EQ(scene.renderer.updated, 8) << "repeated glyphs are not uploaded again";
  EXPECT_EQ(scene.rasterizer.renders, renders);
  EXPECT_EQ(label.CurrentLayout().generation, generation) << "an idle label is not laid out again";
  EXPECT_EQ(scene.list.batches.size(), 1u);
  scene.world.Instantiate(label.GetGameObject(), &scene.canvas);  // as goal widgets are copied
  scene.Draw();
  // Counts this frame alone, since Draw refills the list: 10 glyphs for the label, 4 for Hole and
  // 10 for the copy.
  EXPECT_EQ(scene.list.vertices.size(), 2u * (10 + 4 + 10) * 4);
  EXPECT_EQ(scene.renderer.updated, 8);

  // On a screen half the size the glyphs are rasterised again, at half the pixel size.
  scene.Draw({540, 960});
  EXPECT_GT(scene.renderer.updated, 8);
  // Skips the first label's 40 outline vertices to reach its first fill quad. Size 20 at a scale
  // of 540 / 1080 is 10 pixels.
  const Vertex* quad = &scene.list.vertices[40];
  EXPECT_EQ(quad[2].position.y - quad[0].position.y, 10);
}

TEST(Text, MeasuresAndReportsClippingWithoutARasteriser) {
  World world;  // no device services at all
  world.AddSystem<RenderSystem>(world);
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  world.Frame(1.0 / 60, {});  // sizes the canvas to the screen
  auto& object = world.CreateObject("Label", &canvas);
  object.GetTransform().SetSizeDelta({100, 40});
  auto& label = object.AddComponent<Text>("Hello");
  label.Style().fontSize = 20;
  EXPECT_EQ(label.PreferredSize(), glm::vec2(50, 20));
  label.Style().horizontal = HorizontalAlign::Center;
  label.Style().vertical = VerticalAlign::Middle;
  EXPECT_EQ(label.PreferredSize(), glm::vec2(50, 20)) << "centred, it asks for the same size";
  EXPECT_FALSE(label.IsClipped());

  label.SetText("Hello wonderful world");
  EXPECT_TRUE(label.IsClipped()) << "three lines of 20 do not fit 40";
  label.Style().bestFit = true;
  label.Style().minSize = 12;
  EXPECT_FALSE(label.IsClipped());

  // The short text fits its own box again, so the position alone decides the next check.
  label.SetText("Hello");
  object.GetTransform().SetAnchoredPosition({560, 0});  // past the right edge of the screen
  EXPECT_TRUE(label.IsClipped());
}

TEST(Text, WorldTextDrawsWhereTheCameraSeesIt) {
  FixedAdvanceRasterizer rasterizer;
  CountingRenderer renderer;
  World world{DeviceServices{.renderer = &renderer, .fonts = &rasterizer}};
  world.AddSystem<RenderSystem>(world);
  world.AddSystem<TextSystem>(world);
  world.CreateObject("Camera").AddComponent<Camera>();  // one unit to a pixel on 1080 x 1920
  auto& object = world.CreateObject("Score");
  object.GetTransform().SetLocalPosition({100, 0});
  auto& score = object.AddComponent<WorldText>("12");
  score.boxSize = {100, 50};
  score.Style() = Style(HorizontalAlign::Center, VerticalAlign::Middle);
  DrawList list;
  world.Draw(list, {1080, 1920});
  // Two glyphs of four vertices, so the second quad starts at vertex 4. Pixel y grows downwards
  // from the top, which puts the line's top at 960 - 10.
  ASSERT_EQ(list.vertices.size(), 8u);
  // "12" is 20 wide, centred on x = 100; its line is 20 tall, centred on y = 0.
  EXPECT_EQ(list.vertices[0].position, glm::vec2(540 + 90, 960 - 10));
  EXPECT_EQ(list.vertices[4].position, glm::vec2(540 + 100, 960 - 10));
  EXPECT_FALSE(score.IsClipped());
}
