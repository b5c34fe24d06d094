/*
 * Pins the byte layout of a saved game and the checks that a record must pass before it is loaded.
 * A played game is packed into a record, whose bytes are compared at fixed offsets. Copies of a
 * good record are then damaged one field at a time, and one is read back from a file to show that
 * the game state stays untouched.
 */
#include "data/saved_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "support/file_bytes.h"
#include "support/played_game.h"

namespace {

using SavedGameTest = PlayedGameTest;

// The arrays are indexed from 0 with the entry's number added to the base, so 6 + 5 is token 5.
// Numbers of four bytes step by 4: player 2's cash is at 88 + 8.
TEST_F(SavedGameTest, RecordHoldsTheFieldsAtTheirOffsetsLittleEndian) {
  SetUpPlayedGame();
  SaveRecord record{};
  FillSaveRecord(record);
  EXPECT_EQ(record[0], 3);
  EXPECT_EQ(record[1], 12);
  EXPECT_EQ(record[2], 2);
  EXPECT_EQ(record[3], 5);
  EXPECT_EQ(record[4], 2);  // 258 = 0x0102
  EXPECT_EQ(record[5], 1);
  EXPECT_EQ(record[6 + 1], 12);
  EXPECT_EQ(record[6 + 5], 3);
  EXPECT_EQ(record[39 + 3], 11);
  EXPECT_EQ(record[46 + 2], 2);
  EXPECT_EQ(record[53 + 3], 1);
  // 0x05DC = 1500, lowest byte first.
  const std::uint8_t loan1[] = {0xDC, 0x05, 0, 0};
  EXPECT_EQ(std::memcmp(&record[60 + 4], loan1, 4), 0);
  const std::uint8_t cash1[] = {4, 3, 2, 1};
  EXPECT_EQ(std::memcmp(&record[88 + 4], cash1, 4), 0);
  // 0xFFFFFF6A is -150 in two's complement, so cash can be negative.
  const std::uint8_t cash2[] = {0x6A, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(&record[88 + 8], cash2, 4), 0);
  EXPECT_EQ(record[116 + 6], 1);
  EXPECT_EQ(record[181 + 9], 2);
  EXPECT_EQ(record[246 + 5], 9);
  EXPECT_EQ(record[311 + 5], 42);
  // Names take 9 bytes each, a length byte and up to 8 characters. Entry 0 is the bank's and
  // player 2's starts at 376 + 18.
  EXPECT_EQ(record[376], 8);
  EXPECT_EQ(std::memcmp(&record[377], "The Bank", 8), 0);
  EXPECT_EQ(record[376 + 18], 3);
  EXPECT_EQ(std::memcmp(&record[376 + 19], "Zoe", 3), 0);
}

TEST_F(SavedGameTest, DamagedRecordIsRefusedWithNothingLoaded) {
  SetUpPlayedGame();
  SaveRecord good{};
  FillSaveRecord(good);
  ASSERT_TRUE(SaveRecordValid(good));
  struct Case {
    const char* what;
    std::function<void(SaveRecord&)> damage;
  };
  // The limits follow from the good record: with 12 squares position 13 is off the board, and with
  // 3 players owner 4 does not exist.
  const Case cases[] = {
      {"no players", [](SaveRecord& r) { r[0] = 0; }},
      {"seven players", [](SaveRecord& r) { r[0] = 7; }},
      {"no squares", [](SaveRecord& r) { r[1] = 0; }},
      {"squares not a multiple of 4", [](SaveRecord& r) { r[1] = 10; }},
      {"68 squares", [](SaveRecord& r) { r[1] = 68; }},
      {"33 tokens", [](SaveRecord& r) { r[2] = 33; }},
      {"cap level 100", [](SaveRecord& r) { r[3] = 100; }},
      {"active token off the board", [](SaveRecord& r) { r[6 + 1] = 13; }},
      {"resting token off the board", [](SaveRecord& r) { r[6 + 32] = 200; }},
      {"player off the board", [](SaveRecord& r) { r[39 + 1] = 13; }},
      {"out flag 2", [](SaveRecord& r) { r[53 + 2] = 2; }},
      {"capitalised flag 255", [](SaveRecord& r) { r[116 + 12] = 255; }},
      {"owner not a player", [](SaveRecord& r) { r[181 + 1] = 4; }},
      {"ten flats", [](SaveRecord& r) { r[246 + 12] = 10; }},
      {"bank name of 9", [](SaveRecord& r) { r[376] = 9; }},
      {"player name of 200", [](SaveRecord& r) { r[376 + 27] = 200; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that a refusal can come only from that case's damage.
    SaveRecord record = good;
    c.damage(record);
    EXPECT_FALSE(SaveRecordValid(record)) << c.what;
  }
  // What is not the game's is not checked: a player above the count, a square beyond the board.
  SaveRecord beyond = good;
  // With 3 players and 12 squares, player 5, player 6 and square 40 are not in the game, and entry
  // 0 of the flats is no square.
  beyond[39 + 5] = 250;
  beyond[53 + 6] = 9;
  beyond[181 + 40] = 99;
  beyond[246 + 0] = 77;
  EXPECT_TRUE(SaveRecordValid(beyond));

  SaveRecord damaged = good;
  damaged[181 + 1] = 9;
  WriteBytes(dir / "GAMEbad.pty", {damaged.begin(), damaged.end()});
  // Starting from an empty state makes a partial load visible: the record on disk has 3 players,
  // so playerCount would no longer be 0.
  gs = GameState{};
  const GameState before = gs;
  NameSavedGame("bad");
  EXPECT_EQ(ReadSavedGame(), SavedGameRead::damaged);
  EXPECT_EQ(gs.owner, before.owner);
  EXPECT_EQ(gs.playerCount, 0);
  EXPECT_EQ(gs.saveRecord, before.saveRecord);
}

}  // namespace
