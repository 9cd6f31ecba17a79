#pragma once
// A label on a canvas: UTF-8 text with colour tags, in a font rasterised at the size it is shown
// at, with an optional dark outline, wrapped, aligned and, when asked, shrunk to fit its
// rectangle. It lays itself out again only when its text, style, rectangle or the screen's
// scale change.

#include <string>
#include <string_view>

#include "engine/render/text_layout.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_source.hpp"

namespace Palvenor::Engine {

class FontFace;
class TextSystem;

class Text : public Graphic, public ILayoutSource {
  LUMI_COMPONENT(Text)
 public:
  Text() = default;
  explicit Text(std::string_view text) { block_.SetString(text); }

  const std::string& GetText() const { return block_.String(); }
  void SetText(std::string_view text) { block_.SetString(text); }
  // Font, size, alignment, wrapping, fitting and outline; changes show at the next layout.
  TextStyle& Style() { return block_.style; }
  const TextStyle& Style() const { return block_.style; }

  // The text does not fit its rectangle even at its smallest size, or part of it lies off the
  // screen.
  bool IsClipped() const;
  // Some of the text can be seen: not faded out by a group, not wholly off the screen and not
  // wholly outside a mask around it, such as a pager's page that is scrolled away.
  bool IsShown() const;
  // Width of the unwrapped text and height of the text wrapped at the current width.
  glm::vec2 PreferredSize() const;
  // The layout for the rectangle as it is now.
  const TextLayout& CurrentLayout() const;

  void Populate(DrawContext& context) override;
  LayoutSizes GetLayoutSizes() const override;

 private:
  FontFace& Face() const;
  // Output pixels per canvas unit: glyphs are rasterised for it. An object's own scale is left
  // out, so a label that pops is stretched for a moment rather than rasterised at every step.
  float PixelScale() const;
  Canvas* RootCanvas() const;

  mutable TextBlock block_;
  mutable TextSystem* system_ = nullptr;
};

}  // namespace Palvenor::Engine
