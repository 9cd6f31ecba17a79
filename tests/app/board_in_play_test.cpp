// Board rules as a player meets them: a level loaded from its file, entered from the home screen
// through the pre-level popup, a move dragged on the screen, and the board looked at once it has
// come to rest (or, for what flies, frame by frame until it has arrived). The levels are the
// tests' own, small ones, except where a shipped level is the one in question.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/world_text.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/special_block.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Game::Common::GameBoard;
using Json = nlohmann::json;

// Text against its background: the ratio of the two colours' relative luminances.
double Luminance(Engine::Color color) {
  auto channel = [](float c) {
    return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double Contrast(Engine::Color a, Engine::Color b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class BoardInPlay : public ::testing::Test {
 protected:
  // A returning player who has seen every tutorial and popup of the home screen, with the level
  // next; the home's Play button and the pre-level popup's take them into it.
  void Enter(int level, const Json& keys = Json::object()) {
    Json store = PastTheTours(level);
    store["win_streak_step_key"] = 0;
    store.update(keys);
    std::ofstream(save) << store.dump();
    player =
        std::make_unique<JourneyPlayer>(save, std::vector<fs::path>{LUMIRADEL_BOARD_LEVELS_DIR});
    ASSERT_NO_FATAL_FAILURE(player->EnterNextLevel());
    player->WaitReady();
  }

  GameBoard& Board() { return *player->World().FindObjectOfType<GameBoard>(); }
  int Cell(int x, int y) { return x + y * player->answer["board"]["width"].get<int>(); }
  Json Piece(int x, int y) { return player->answer["board"]["cells"][Cell(x, y)]["piece"]; }
  int Count(const std::string& piece) {
    int count = 0;
    for (const auto& cell : player->answer["board"]["cells"]) count += cell["piece"] == piece;
    return count;
  }
  int Collected(const std::string& kind) {
    return player->answer["board"]["collected"].value(kind, 0);
  }
  // The move, and the board back at rest with its pictures landed.
  void Move(int from, int to) {
    const int before = player->Limit();
    player->DragCells(from, to);
    player->Wait(1);
    player->WaitReady();
    player->Wait(0.5);
    ASSERT_EQ(player->Limit(), before - 1) << "the move was taken";
  }

  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "progress.json";
  std::unique_ptr<JourneyPlayer> player;
};

// The stripe's line removes both chocolates of its row as the board's own pieces; the third
// chocolate, out of reach, has candies beside it to grow onto after a quiet turn.
TEST_F(BoardInPlay, NoChocolateGrowsInATurnThatRemovedOneWhoeverRemovedIt) {
  ASSERT_NO_FATAL_FAILURE(Enter(91));
  ASSERT_EQ(Count("Chocolate"), 3);
  Move(Cell(2, 3), Cell(3, 3));
  ASSERT_EQ(Collected("Chocolate"), 2) << "the line took the chocolates of its row";
  EXPECT_EQ(Count("Chocolate"), 1) << "and none grew that turn";
}

// A special piece's blast reaches a block only through its own cells: the line takes the
// marshmallow it crosses, and those beside it are not hit, as they would be beside a plain match.
TEST_F(BoardInPlay, AStripesLineTakesTheBlockItCrossesAndLeavesThoseBesideIt) {
  ASSERT_NO_FATAL_FAILURE(Enter(96));
  ASSERT_EQ(Count("Marshmallow"), 3);
  Move(Cell(2, 3), Cell(3, 3));
  EXPECT_EQ(Piece(1, 3), "Marshmallow");
  EXPECT_EQ(Piece(5, 3), "Marshmallow");
  EXPECT_EQ(Collected("Marshmallow"), 1) << "only the one on the line was hit";
}

TEST_F(BoardInPlay, APlainUnbreakableBlockRidesTheBeltHoldsUpItsColumnAndRefusesBoosters) {
  ASSERT_NO_FATAL_FAILURE(Enter(92, {{"num_boosters_0", 3}}));
  ASSERT_EQ(Piece(3, 1), "Unbreakable");
  ASSERT_EQ(Piece(1, 5), "Unbreakable");
  // A line of red below the block in the middle column.
  Move(Cell(2, 4), Cell(3, 4));
  EXPECT_EQ(Piece(3, 1), "Unbreakable") << "the line leaves the block beside it";
  for (int y = 2; y <= 4; ++y)
    EXPECT_TRUE(Piece(3, y).is_null()) << "nothing falls or is refilled past the block, row " << y;
  EXPECT_EQ(Piece(2, 5), "Unbreakable") << "the belt took its block one step along";
  EXPECT_NE(Piece(1, 5), "Unbreakable");

  player->Tap("Lollipop", 0.5);
  player->TapCell(Cell(3, 1));
  player->Wait(1);
  EXPECT_EQ(Piece(3, 1), "Unbreakable");
  EXPECT_EQ(player->Store("num_boosters_0"), 3) << "a refused booster is not spent";
}

// The ball, the key, the last layer of a layered collectable and the honeycomb's prize, all
// beside the line the swap makes.
TEST_F(BoardInPlay, WhatAHitSendsToTheGoalPanelFliesOverTheBoardAndArrivesThere) {
  ASSERT_NO_FATAL_FAILURE(Enter(94));
  GameBoard& board = Board();
  const glm::vec2 panel = board.gameUi.Get()->GoalGroup()->GetTransform().Position();
  struct Flight {
    glm::vec2 from{};
    glm::vec2 last{};
    std::set<std::string> layers;
    bool landed = false;
  };
  std::map<std::string, Flight> flights;
  player->DragCells(Cell(4, 5), Cell(4, 4));
  constexpr double kFrame = 1.0 / 60;
  for (int frame = 0; frame < 90; ++frame) {
    player->Run(kFrame);
    std::set<std::string> flying;
    for (auto* piece : player->World().FindObjectsOfType<Game::Common::Tile>()) {
      Engine::GameObject& object = piece->GetGameObject();
      if (board.IndexOf(&object) >= 0) continue;
      std::string kind = "a gem";
      if (const auto* block = object.GetComponent<Game::Common::SpecialBlock>())
        kind = Engine::EnumName(block->type);
      else if (const auto* item = object.GetComponent<Game::Common::Collectable>())
        kind = Engine::EnumName(item->type);
      const glm::vec2 at = object.GetTransform().Position();
      auto [entry, fresh] = flights.try_emplace(kind);
      if (fresh) entry->second.from = at;
      entry->second.last = at;
      entry->second.layers.insert(object.GetComponent<Engine::SpriteRenderer>()->SortingLayer());
      flying.insert(kind);
    }
    for (auto& [kind, flight] : flights) flight.landed = !flying.contains(kind);
  }
  for (const char* kind : {"Ball", "KeyPathKey", "MultilayerCollectableLayer1", "Honeycomb"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(flights.contains(kind)) << "it left its cell for the goal panel";
    const Flight& flight = flights[kind];
    EXPECT_EQ(flight.layers, std::set<std::string>{"Overlay"})
        << "over the board's edge and the HUD";
    EXPECT_TRUE(flight.landed);
    EXPECT_LT(glm::distance(flight.last, panel), 0.1f * glm::distance(flight.from, panel))
        << "its last step was onto the goal panel";
  }
  EXPECT_FALSE(flights.contains("a gem"));
  player->Wait(1);
  EXPECT_EQ(Collected("Ball") + Collected("KeyPathKey") + Collected("Honeycomb") +
                Collected("MultilayerCollectableLayer1"),
            4);
}

// A piece of each family beside the line, each where its next hit does its main work: a layer of
// ice, a block, a collectable, the key, a lamp, a bonus generator and a rainbow generator
// charged, and a collection box that the line opens.
TEST_F(BoardInPlay, EachFamilysMainMomentIsHeard) {
  ASSERT_NO_FATAL_FAILURE(Enter(95));
  player->TakeSounds();
  Move(Cell(4, 5), Cell(4, 4));
  const auto heard = player->TakeSounds();
  for (const char* sound :
       {"Ice", "Marshmallow", "Ball", "KeyPathKey", "LampActive2", "BonusGeneratorActivated2",
        "RainbowTileGeneratorActive2", "UnbreakableCollection"})
    EXPECT_NE(std::ranges::find(heard, sound), heard.end()) << sound;
}

// A layered block sounds by the kind it was: the obstacle adds its squelch right after, and a box
// is heard without its colour.
TEST_F(BoardInPlay, ALayeredBlockIsHeardByTheKindItWas) {
  ASSERT_NO_FATAL_FAILURE(Enter(97));
  player->TakeSounds();
  Move(Cell(2, 3), Cell(3, 3));
  ASSERT_EQ(Piece(4, 2), "LayeredObstacle");
  ASSERT_EQ(Piece(2, 1), "ColorBoxRed");
  const auto heard = player->TakeSounds();
  const auto obstacle = std::ranges::find(heard, "LayeredObstacle2");
  ASSERT_NE(obstacle, heard.end());
  ASSERT_NE(obstacle + 1, heard.end());
  EXPECT_EQ(*(obstacle + 1), "Marshmallow");
  EXPECT_NE(std::ranges::find(heard, "ColorBox2"), heard.end());
}

// The shipped level whose floor two collection boxes lock.
TEST_F(BoardInPlay, ACollectionBoxsCounterCanBeReadOnItsCreamPill) {
  ASSERT_NO_FATAL_FAILURE(Enter(93));
  const auto pill = Engine::Color::FromHex(0xfff6e3);
  const auto counters = player->World().FindObjectsOfType<Game::Common::Unbreakable4x4Count>();
  ASSERT_EQ(counters.size(), 2u);
  for (const auto* counter : counters) {
    const auto* label = counter->GetGameObject().GetComponent<Engine::WorldText>();
    EXPECT_EQ(label->GetText(), "20");
    EXPECT_GE(Contrast(label->color, pill), 4.5) << "text on the pill reads as body text should";
  }
  player->Look("collection_boxes");
}

}  // namespace
}  // namespace Palvenor::Testing
