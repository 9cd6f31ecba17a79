/*
 * Registers builders for the gems, cells, frame and conveyor cells, and supplies the parts that
 * the other block and generator templates build on. Registration loops over the colours and stores
 * one small callback per template name, which later fills a fresh root object. Gem builders add
 * their own component first, then the common tag, picture, collider and animator through
 * AddPieceParts, and set the colour last. Cells and the frame skip those parts and carry pictures
 * only.
 */
#include "game/board/pieces/piece_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/world_text.hpp"
#include "game/board/conveyor/transporter_cell_template.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/piece_motion.hpp"
#include "game/board/pieces/scarab_gem.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;

// The frame's four layers, drawn under every cell, each layer before the next.
constexpr const char* kFrameLayers[] = {"Board/FrameLip", "Board/FrameShine", "Board/FrameGold",
                                        "Board/FrameWell"};
// Cells draw over the whole frame.
constexpr int kCellSortingOrder = 4;
// The bomb gem's count sits on the cream disc that its picture carries.
constexpr float kTimerFontSize = 44;
constexpr glm::vec2 kTimerBox{kCellSize, kCellSize};
constexpr float kJumpShareOfCell = 0.2f;

std::string_view Name(CandyColor color) {
  return Engine::EnumName(color);
}

SpriteRenderer& Picture(GameObject& object, std::string sprite, const char* layer, int order = 0) {
  auto& picture = object.AddComponent<SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(layer);
  picture.SetSortingOrder(order);
  return picture;
}

// Adds the game component and the common parts in one go, and returns the component so that the
// caller can set its colour and other fields.
template <class T>
T& Piece(GameObject& root, std::string sprite) {
  auto& tile = root.AddComponent<T>();
  AddPieceParts(root, std::move(sprite));
  return tile;
}

void BuildBombGem(GameObject& root, CandyColor color) {
  auto& gem = Piece<BombGem>(root, fmt::format("Game/{}BombGem", Name(color)));
  gem.color = color;
  // 0.2 * 112 = 22.4, so the jump scales with the cell size.
  gem.jumpHeight = kJumpShareOfCell * kCellSize;
  Engine::World& world = root.GetWorld();
  auto& label = world.CreateObject("Timer", &root).AddComponent<Engine::WorldText>();
  label.SetSortingLayer(kPiecesLayer);
  // Order 2 puts the count above the gem's picture, which has order 0 on the same layer.
  label.SetSortingOrder(2);
  label.boxSize = kTimerBox;
  label.Style().fontSize = kTimerFontSize;
  label.Style().horizontal = Engine::HorizontalAlign::Center;
  label.Style().vertical = Engine::VerticalAlign::Middle;
  // The label is handed over before UpdateTimerLabel runs, so the gem already has its text object
  // when it refreshes the count.
  gem._bombTimerText = label;
  gem.UpdateTimerLabel();
}

void BuildFrame(GameObject& root) {
  int order = 0;
  for (const char* layer : kFrameLayers) {
    // Each layer becomes a child named without its folder: "Board/FrameLip" gives "FrameLip".
    auto& part = root.GetWorld().CreateObject(
        std::string(layer).substr(std::string("Board/").size()), &root);
    // Orders run from 0 to 3 in table order, just below the cells at 4. A fifth layer would share
    // the cells' order unless kCellSortingOrder is raised too.
    Picture(part, layer, kBoardLayer, order++);
  }
}

}  // namespace

std::string CandyTemplate(CandyColor color) {
  return fmt::format("Pieces/{}Candy", Name(color));
}
std::string StripedTemplate(CandyColor color, StripeDirection direction) {
  return fmt::format("Pieces/{}{}Striped", Name(color), Engine::EnumName(direction));
}
std::string WrappedTemplate(CandyColor color) {
  return fmt::format("Pieces/{}Wrapped", Name(color));
}
std::string BombGemTemplate(CandyColor color) {
  return fmt::format("Pieces/{}BombGem", Name(color));
}
std::string ScarabTemplate(CandyColor color) {
  return fmt::format("Pieces/{}Scarab", Name(color));
}

// Adds a new renderer, collider and animator on each call, so it should run once per root. Callers
// that need the renderer can take it from the return value or look it up on the root afterwards.
SpriteRenderer& AddPieceParts(GameObject& root, std::string sprite,
                              std::shared_ptr<const Engine::AnimatorController> motion) {
  root.SetTag(Tile::kTag);
  auto& picture = Picture(root, std::move(sprite), kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
  // The touch area matches the picture exactly, 112 by 112.
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
  // A null motion selects the shared controller, so callers without a special motion can leave the
  // argument out.
  root.AddComponent<Engine::Animator>(motion ? std::move(motion) : PieceMotionController());
  return picture;
}

// Follows the enum's spelling, so renaming a block kind also changes the sprite name it asks for.
std::string BlockSprite(SpecialBlockType type) {
  return fmt::format("Game/{}", Engine::EnumName(type));
}

void RegisterPieceTemplates(Engine::World& world) {
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    // Colour and direction are captured by value throughout, because the builders run after these
    // loops have ended.
    world.RegisterTemplate(CandyTemplate(color), [color](GameObject& root) {
      Piece<Candy>(root, fmt::format("Game/{}", Name(color))).color = color;
    });
    for (const StripeDirection direction : Engine::EnumValues<StripeDirection>()) {
      // One template per pair of colour and direction; the template and sprite names differ only
      // in their folder, "Pieces/" against "Game/".
      world.RegisterTemplate(
          StripedTemplate(color, direction), [color, direction](GameObject& root) {
            auto& striped = Piece<StripedCandy>(
                root, fmt::format("Game/{}{}Striped", Name(color), Engine::EnumName(direction)));
            striped.color = color;
            striped.direction = direction;
          });
    }
    world.RegisterTemplate(WrappedTemplate(color), [color](GameObject& root) {
      Piece<WrappedCandy>(root, fmt::format("Game/{}Wrapped", Name(color))).color = color;
    });
    world.RegisterTemplate(BombGemTemplate(color),
                           [color](GameObject& root) { BuildBombGem(root, color); });
    world.RegisterTemplate(ScarabTemplate(color), [color](GameObject& root) {
      Piece<ScarabGem>(root, fmt::format("Game/{}Scarab", Name(color))).color = color;
    });
  }
  // Stands outside the colour loop because it has one template for the whole board and sets no
  // colour.
  world.RegisterTemplate(kColorBombTemplate,
                         [](GameObject& root) { Piece<ColorBomb>(root, "Game/ColorBomb"); });
  // The two cell templates differ only in their picture; the shared order 4 keeps both above the
  // frame.
  world.RegisterTemplate(kCellDarkTemplate, [](GameObject& root) {
    Picture(root, "Board/CellDark", kBoardLayer, kCellSortingOrder).SetSize({kCellSize, kCellSize});
  });
  world.RegisterTemplate(kCellLightTemplate, [](GameObject& root) {
    Picture(root, "Board/CellLight", kBoardLayer, kCellSortingOrder)
        .SetSize({kCellSize, kCellSize});
  });
  world.RegisterTemplate(kFrameTemplate, BuildFrame);
  // Both belt directions use the same builder, so the template name is the only difference made
  // here.
  world.RegisterTemplate(kBeltClockwiseTemplate, BuildTransporterCell);
  world.RegisterTemplate(kBeltAnticlockwiseTemplate, BuildTransporterCell);
}

}  // namespace Palvenor::Game::Common
