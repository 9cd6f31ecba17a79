// The driver's view of the board: cells by screen position, pieces and elements by their value
// names, the moves the board would take, and nothing outside level play.

#include <algorithm>

#include "app/board_view.hpp"
#include "board_tools_fixture.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::CandyColor;
using Game::Common::StripeDirection;

using BoardView = BoardToolsTest;

TEST_F(BoardView, IsNullOutsideLevelPlay) {
  EXPECT_TRUE(Answer()["board"].is_null()) << "no level has been built";
  Build({"R G B", "G B R", "B R G"});
  EXPECT_FALSE(Answer()["board"].is_null());
  board->GetGameObject().Parent()->SetActive(false);
  EXPECT_TRUE(Answer()["board"].is_null()) << "the level-play root is off: the player left";
}

TEST_F(BoardView, NamesEveryCellRowByRowAtItsCentreOnTheScreen) {
  Build({"R  R- G| Y+", "*  Yb B  #", "B  G  O  P"}, {". . . .", ". > . .", ". . . ."});
  board->GetTile(3, 2)->GetComponent<Game::Common::Candy>()->isFromLamp = true;
  const auto view = Answer()["board"];
  EXPECT_EQ(view["width"], 4);
  EXPECT_EQ(view["height"], 3);
  EXPECT_EQ(view["level"], 1);
  EXPECT_EQ(view["limit"], board->currentLimit);
  EXPECT_EQ(view["tutorial"], false);
  std::vector<nlohmann::json> pieces, elements;
  for (const auto& cell : view["cells"]) {
    pieces.push_back(cell["piece"]);
    elements.push_back(cell["element"]);
  }
  const nlohmann::json null;
  EXPECT_EQ(pieces, (std::vector<nlohmann::json>{
                        "RedCandy", "RedCandyHorizontalStriped", "GreenCandyVerticalStriped",
                        "YellowCandyWrapped", "ColorBomb", "YellowBombGem", "BlueCandy", null,
                        "BlueCandy", "GreenCandy", "OrangeCandy", "PurpleLampCandy"}));
  EXPECT_EQ(elements[5], "TransporterClockwise");
  EXPECT_EQ(elements[0], "None");

  // Columns run left to right and rows top to bottom, one cell apart, inside the screen.
  const auto& cells = view["cells"];
  const int step = cells[1]["x"].get<int>() - cells[0]["x"].get<int>();
  EXPECT_GT(step, 40);
  EXPECT_EQ(cells[4]["y"].get<int>() - cells[0]["y"].get<int>(), step);
  EXPECT_EQ(cells[4]["x"], cells[0]["x"]);
  for (const auto& cell : cells) {
    EXPECT_GT(cell["x"].get<int>(), 0);
    EXPECT_LT(cell["x"].get<int>(), 1080);
    EXPECT_GT(cell["y"].get<int>(), 0);
    EXPECT_LT(cell["y"].get<int>(), 1920);
  }
}

// The cell pairs of the view's moves, as "a-b" with the lower index first.
std::vector<std::string> Moves(const nlohmann::json& view) {
  std::vector<std::string> moves;
  for (const auto& move : view["swaps"])
    moves.push_back(std::to_string(move[0].get<int>()) + "-" + std::to_string(move[1].get<int>()));
  return moves;
}

TEST_F(BoardView, OffersTheLinesAndTheCombinationsAndNothingElse) {
  // A line (the red of cell 6 up beside the two of row 0), a colour bomb beside two gems, and
  // two special gems side by side.
  Build({"R  R  G  B", "Y  O  R  P", "O  P  Y  G", "*  B  R- G+"});
  const auto view = Answer()["board"];
  ASSERT_TRUE(view["ready"]);
  const auto moves = Moves(view);
  for (const char* expected : {"2-6", "12-13", "8-12", "14-15"})
    EXPECT_NE(std::ranges::find(moves, expected), moves.end()) << expected;
  std::vector<std::string> sorted = moves;
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "each pair once";
  EXPECT_EQ(std::ranges::find(moves, "0-4"), moves.end()) << "R and Y line nothing up";
}

TEST_F(BoardView, OffersNoMoveWhileTheBoardIsBusy) {
  Build({"R G R", "G R B", "B O Y"});
  board->currentlySwapping = true;
  auto view = Answer()["board"];
  EXPECT_FALSE(view["ready"]);
  EXPECT_TRUE(view["swaps"].empty());
  board->currentlySwapping = false;
  board->inputLocked = true;
  EXPECT_FALSE(Answer()["board"]["ready"]);
  board->inputLocked = false;
  ASSERT_TRUE(Answer()["board"]["ready"]);

  // A gem still on its way to its cell is not under the finger there yet.
  board->SlideTile(*board->GetTile(0, 0), 0, 0, 0.5);
  EXPECT_FALSE(Answer()["board"]["ready"]);
  game.Wait(0.6);
  EXPECT_TRUE(Answer()["board"]["ready"]);
  // Nor does a level that is still starting take a move, unless for its tutorial.
  board->levelStarting = true;
  EXPECT_FALSE(Answer()["board"]["ready"]);
  board->IsTutorialMode = true;
  EXPECT_TRUE(Answer()["board"]["ready"]);
}

TEST_F(BoardView, ListsTheGoalsAndTheCountersThatAreNotZero) {
  auto level = Game::Testing::LevelFromText({"R G B", "G B R", "B R G"});
  auto goal = std::make_unique<Game::Common::CollectCandyGoal>();
  goal->candyType = CandyColor::Red;
  goal->amount = 2;
  level.goals.push_back(std::move(goal));
  board->BuildLevel(std::move(level));
  board->gameState.AddCandy(CandyColor::Red);
  board->gameState.AddElement(Game::Common::ElementType::Ice);
  board->gameState.AddCandyFromLamp(CandyColor::Blue);
  board->gameState.AddScarab();
  auto view = Answer()["board"];
  EXPECT_EQ(view["goals"], nlohmann::json::parse(R"([{"text": "Collect 2 Red", "done": false}])"));
  EXPECT_EQ(view["collected"],
            nlohmann::json::parse(R"({"CandyFromLamp": 1, "Ice": 1, "Red": 1, "Scarab": 1})"));
  board->gameState.AddCandy(CandyColor::Red);
  EXPECT_EQ(Answer()["board"]["goals"][0]["done"], true);
}

}  // namespace
}  // namespace Palvenor::Testing
