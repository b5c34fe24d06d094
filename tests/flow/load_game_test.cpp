/*
 * Checks what loading a game draws, by saving a prepared position, wiping the state and loading
 * the file through the setup menu. The evidence is the host's text log, with exact places and
 * colours, and single pixels of the board.
 */
#include "flow/load_game.h"

#include <gtest/gtest.h>

#include "flow/save_game.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

class LoadGameTest : public GameTest {
 protected:
  // Counting matches, rather than looking for one, lets a test also catch a text drawn twice at
  // the same place.
  std::size_t CountDrawn(std::string_view text, int x, int y, int colour) const {
    std::size_t n = 0;
    for (const auto& t : host.TextLog()) n += t.text == text && t.x == x && t.y == y && t.color == colour;
    return n;
  }
};

TEST_F(LoadGameTest, RedrawsMarksTokensAndBuildingsThenTheMenuDrawsThePlayerPanel) {
  // Player 1 on capitalised square 6, player 2 in jail, player 3 out on square 2, player 4 on square 3.
  StartGame(4, 2);
  gs.position = {0, 6, 0, 2, 3, 0, 0};
  gs.jailTurns[2] = 2;
  gs.isOut[3] = 1;
  gs.capitalised[6] = 1;
  gs.owner[6] = 1;
  gs.owner[3] = 4;
  gs.flats[3] = 2;
  gs.hotels[6] = 5;
  gs.publicCount = 2;
  gs.publicPos[1] = 6;
  gs.publicPos[2] = 7;
  // A third token has a place although publicCount is 2; the load must not draw it.
  gs.publicPos[3] = 8;
  gs.playersLeft = 4;
  SelectPanel(3);
  host.TypeKeys("S\r");
  ASSERT_TRUE(SaveGame());

  // After the wipe, what the checks find can come only from StartUp or the file.
  gs = GameState{};
  StartUp();
  host.ClearTextLog();
  host.TypeKeys(
      "1"
      "S\r");
  SetupMenu();
  // The state saved said 4, so the load has to count anew: 4 players less the one out.
  EXPECT_EQ(gs.playersLeft, 3);
  EXPECT_EQ(gs.gameNumber, "S");
  const std::uint8_t marks[] = {0, 1, 2, 3, 4};
  // Player marks stand 10 pixels apart along a square: player 1 at offset 2, player 3 at 22,
  // player 4 at 32.
  auto at = [](int s, int dx, int dy) { return std::pair{gs.squareX[s] + dx, gs.squareY[s] + dy}; };
  EXPECT_EQ(CountDrawn(MarkText(marks[1]), at(6, 2, 23).first, at(6, 2, 23).second, 2), 1u);
  EXPECT_EQ(CountDrawn(MarkText(marks[2]), 154 + 5, 207 + 11, 14), 1u) << "jail box";
  EXPECT_EQ(CountDrawn(MarkText(marks[3]), at(2, 22, 23).first, at(2, 22, 23).second, 14), 0u) << "out";
  EXPECT_EQ(CountDrawn(MarkText(marks[4]), at(3, 32, 23).first, at(3, 32, 23).second, 14), 1u);
  const std::uint8_t token = 10;
  EXPECT_EQ(CountDrawn(MarkText(token), at(6, 52, 11).first, at(6, 52, 11).second, 2), 1u);
  EXPECT_EQ(CountDrawn(MarkText(token), at(7, 52, 11).first, at(7, 52, 11).second, 14), 1u);
  EXPECT_EQ(CountDrawn(MarkText(token), at(8, 52, 11).first, at(8, 52, 11).second, 14), 0u)
      << "token 3 inactive";
  EXPECT_EQ(CountDrawn("F:2", at(3, 16, 11).first, at(3, 16, 11).second, 14), 1u);
  EXPECT_EQ(CountDrawn("H:5", at(6, 16, 11).first, at(6, 16, 11).second, 14), 0u) << "capitalised square";
  EXPECT_EQ(PixelAt(gs.squareX[6] + 30, gs.squareY[6] + 15), 0) << "capitalised square not drawn";
  EXPECT_EQ(PixelAt(gs.squareX[5] + 30, gs.squareY[5] + 15), 1);
  // The panel shows a mark even for the player who is out; only the name line is left out.
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(CountDrawn(MarkText(marks[p]), 142, 10 * p + 96, 14), 1u) << "panel mark of player " << p;
  }
  EXPECT_EQ(CountDrawn("P1", 161, 106, 14), 1u);
  EXPECT_EQ(CountDrawn("P3", 161, 126, 14), 0u) << "no line for a player out";
  EXPECT_EQ(CountDrawn("P4", 161, 136, 14), 1u);
}

}  // namespace
