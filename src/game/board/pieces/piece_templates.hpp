#pragma once
// The templates of the board's pieces, cells, frame and conveyor cells, drawn with the board's
// art, and the names they are registered under.

#include <memory>
#include <string>

#include "engine/scene/game_object.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class SpriteRenderer;
class AnimatorController;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

// Sorting layers of the board, back to front.
inline constexpr const char* kBoardLayer = "Board";
inline constexpr const char* kPiecesLayer = "Pieces";
inline constexpr const char* kEffectsLayer = "Effects";

// Every piece and cell picture is one cell square.
inline constexpr float kCellSize = 112;
// How far the frame's outer layer reaches past a cell.
inline constexpr float kFrameOutset = 18;

inline constexpr const char* kColorBombTemplate = "Pieces/ColorBomb";
inline constexpr const char* kCellDarkTemplate = "Board/CellDark";
inline constexpr const char* kCellLightTemplate = "Board/CellLight";
inline constexpr const char* kFrameTemplate = "Board/Frame";
inline constexpr const char* kBeltClockwiseTemplate = "Board/BeltClockwise";
inline constexpr const char* kBeltAnticlockwiseTemplate = "Board/BeltAnticlockwise";

// "Pieces/RedCandy", "Pieces/RedHorizontalStriped", "Pieces/RedVerticalStriped",
// "Pieces/RedWrapped", "Pieces/RedBombGem", "Pieces/RedScarab".
std::string CandyTemplate(CandyColor color);
std::string StripedTemplate(CandyColor color, StripeDirection direction);
std::string WrappedTemplate(CandyColor color);
std::string BombGemTemplate(CandyColor color);
std::string ScarabTemplate(CandyColor color);
// "Game/Marshmallow": the picture of a block kind, which a goal for it shows too.
std::string BlockSprite(SpecialBlockType type);

void RegisterPieceTemplates(Engine::World& world);

// What every piece carries: its picture on the pieces' layer, one cell square, the collider a
// touch finds it by, the tag, and the animator of its motion (a piece's own fall and bounce
// unless another is given). Returns the picture.
Engine::SpriteRenderer& AddPieceParts(
    Engine::GameObject& root, std::string sprite,
    std::shared_ptr<const Engine::AnimatorController> motion = nullptr);

// A block piece of a kind: its block component, the piece's parts and the picture named after
// the kind ("Game/Marshmallow") unless another is given.
template <class T>
T& AddBlockPiece(Engine::GameObject& root, SpecialBlockType type, std::string sprite = {},
                 std::shared_ptr<const Engine::AnimatorController> motion = nullptr) {
  auto& block = root.AddComponent<T>();
  block.type = type;
  AddPieceParts(root, sprite.empty() ? BlockSprite(type) : std::move(sprite), std::move(motion));
  return block;
}

}  // namespace Palvenor::Game::Common
