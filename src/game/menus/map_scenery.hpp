#pragma once
// A long strip of garden drawn as one graphic: the grounds of its scenes, each blending into the
// next, and the props and lights that stand on them. However long the map, a frame draws only
// what lies in the view, and the lights move as a function of their age when drawn, so a map at
// rest has nothing to update.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/canvas.hpp"

namespace Palvenor::Engine {
struct Sprite;
}

namespace Palvenor::Game {

class MapScenery : public Engine::Graphic {
  LUMI_COMPONENT(MapScenery)
 public:
  enum class Motion : std::uint8_t {
    Still,
    Firefly,  // drifts in a slow loop around its place and glows brighter and dimmer
    Glint,    // a sparkle on water that flashes up now and then
    Flicker,  // a flame's light, never quite steady
    Twinkle,  // a star that brightens and fades
  };
  enum class Layer : std::uint8_t { Props, Lights };

  struct Piece {
    std::string sprite;
    // Its pivot's place, from the bottom of the strip; x from the middle, or inwards from the
    // edge that `side` names (-1 left, 1 right), so props keep to the edges of a wider screen.
    glm::vec2 at{0, 0};
    float side = 0;
    float scale = 1;
    bool mirrored = false;
    Engine::Color color;
    Motion motion = Motion::Still;
    float phase = 0;  // 0..1 of its loop, so neighbours do not move in step
    Layer layer = Layer::Props;
  };
  // A scene's ground over a stretch of the strip; it fades in over the one below it.
  struct Ground {
    std::string sprite;
    float from = 0;
    float to = 0;
  };

  MapScenery() { raycastTarget = false; }

  float groundTile = 1320;  // height a ground picture covers before it repeats
  float blend = 520;        // height over which one ground gives way to the next

  void Clear();
  void Add(Piece piece);
  void AddGround(Ground ground);
  // Readies what was added for drawing; call once the pieces are in.
  void Finish();
  const std::vector<Piece>& Pieces() const { return pieces_; }

  void Populate(Engine::DrawContext& context) override;
  bool HitTest(glm::vec2) const override { return false; }

 protected:
  void OnEnable() override;

 private:
  struct Shown {
    glm::vec2 offset{0, 0};
    float scale = 1;
    float turn = 0;
    float alpha = 1;
  };
  static Shown Pose(const Piece& piece, double age);
  // Looks the pictures up again whenever the atlases have grown.
  void ResolveSprites();
  std::uint16_t SpriteIndex(const std::string& name);
  void DrawGrounds(Engine::DrawContext& context, const Engine::Affine2& toWorld, glm::vec2 origin,
                   float width, float low, float high);
  void DrawPieces(Engine::DrawContext& context, const Engine::Affine2& toWorld, glm::vec2 origin,
                  float width, float low, float high, Layer layer, double age);

  std::vector<Piece> pieces_;            // by layer, then from the top of the strip down
  std::vector<std::uint16_t> spriteOf_;  // each piece's picture, an index into names_
  std::vector<Ground> grounds_;
  std::vector<std::uint16_t> groundSprite_;
  float reach_ = 0;  // the most any piece reaches above or below its place
  double shownSince_ = 0;
  std::vector<std::string> names_;
  std::vector<const Engine::Sprite*> sprites_;
  std::size_t atlasSize_ = 0;
};

}  // namespace Palvenor::Game
