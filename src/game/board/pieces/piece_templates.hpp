#pragma once
// The templates of the board's pieces, cells, frame and conveyor cells, drawn with the board's
// art, and the names they are registered under.

#include <string>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
}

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

void RegisterPieceTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Common
