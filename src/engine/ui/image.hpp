#pragma once
// A picture on a canvas: a sprite from the atlases, tinted, drawn whole, nine-sliced so that a
// panel's rim keeps its thickness at any size, or filled part of the way for bars, timers and
// borders that grow. Without a sprite it is a plain rectangle of its colour.

#include <cstddef>
#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_source.hpp"

namespace Palvenor::Engine {

struct Sprite;

class Image : public Graphic, public ILayoutSource {
  LUMI_COMPONENT(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins, by method; the number is what fillOrigin holds.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& SpriteName() const { return sprite_; }
  void SetSprite(std::string name);
  // The sprite the name resolves to in the world's atlases, or null.
  const Sprite* GetSprite() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  Type type = Type::Simple;
  bool preserveAspect = false;        // Simple: fit the sprite's proportions inside the rect
  bool fillCenter = true;             // Sliced: draw the middle cell
  float pixelsPerUnitMultiplier = 1;  // Sliced: larger values draw thinner borders
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;       // Filled: 0..1
  int fillOrigin = 0;         // Filled: one of the origins of fillMethod
  bool fillClockwise = true;  // Filled, Radial360

  void Populate(DrawContext& context) override;
  LayoutSizes GetLayoutSizes() const override;

 private:
  void DrawSimple(DrawContext& context, const Rect& rect, const Sprite* sprite) const;
  void DrawSliced(DrawContext& context, const Rect& rect, const Sprite* sprite) const;
  void DrawLinearFill(DrawContext& context, const Rect& rect, const Sprite* sprite) const;
  void DrawRadialFill(DrawContext& context, const Rect& rect, const Sprite* sprite) const;

  std::string sprite_;
  // The resolved sprite, looked up again only when the name or the atlas's contents change.
  mutable const Sprite* resolved_ = nullptr;
  mutable std::size_t resolvedAtlasSize_ = 0;
  mutable bool resolveTried_ = false;
};

}  // namespace Palvenor::Engine
