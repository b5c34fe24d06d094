/*
 * Checks saving and loading by driving the name prompt, the exit menu and real files together.
 * Keys are queued first, SaveGame, LoadGame or ExitMenu reads them, and the test then looks at the
 * file's bytes, at gs and at the texts drawn. Round trips change or reset gs between save and
 * load, so that a value can come back only from the file. Other tests use missing, short, damaged
 * or unwritable files and check what survives. STREETS.DAT lies in the same folder, so counts of
 * files include it.
 */
#include "flow/save_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "data/halt.h"
#include "data/saved_game.h"
#include "flow/exit_menu.h"
#include "flow/load_game.h"
#include "flow/startup.h"
#include "screen/panels.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/played_game.h"

namespace fs = std::filesystem;

namespace {

// Save queues the name and Enter before it calls SaveGame, whose prompt reads them from the host.
// Tests assert its result before they rely on the file.
class SaveGameTest : public PlayedGameTest {
 protected:
  // Saves under the given name through the prompt.
  bool Save(std::string_view name) {
    SelectPanel(3);
    ClearPanel();
    host.TypeKeys(name);
    host.TypeKeys("\r");
    return SaveGame();
  }
};

TEST_F(SaveGameTest, EveryByteOfARecordComesBackIncludingMeaninglessOnes) {
  SaveRecord original{};
  // Neighbouring bytes get different values, so a lost or shifted byte shows: for i = 7 the sum is
  // 270, stored as 14. The lines below overwrite some ranges so that the record passes
  // SaveRecordValid.
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(i * 37 + 11);
  original[0] = 6;
  original[1] = 64;
  original[2] = 32;
  original[3] = 99;
  for (int i = 6; i < 39; ++i) original[i] = static_cast<std::uint8_t>(i % 65);
  for (int i = 39; i < 46; ++i) original[i] = static_cast<std::uint8_t>(i);
  for (int i = 53; i < 60; ++i) original[i] = static_cast<std::uint8_t>(i % 2);
  for (int s = 0; s <= 64; ++s) {
    original[116 + s] = s % 3 == 0;
    original[181 + s] = static_cast<std::uint8_t>(s % 7);
    original[246 + s] = static_cast<std::uint8_t>(s % 10);
  }
  // Seven slots of 9 bytes fill 376 to 438, the end of the record. Their first bytes run from 2 to
  // 8, within the 8 bytes that follow each in its slot.
  for (int p = 0; p <= 6; ++p) original[376 + 9 * p] = static_cast<std::uint8_t>(p + 2);
  ASSERT_TRUE(SaveRecordValid(original));
  WriteBytes(dir / "GAMEx.pty", {original.begin(), original.end()});

  host.TypeKeys("x\r");
  SelectPanel(3);
  LoadGame();
  // With the loaded file gone, the bytes compared below can only be those that Save wrote.
  fs::remove(dir / "GAMEx.pty");
  ASSERT_TRUE(Save("x"));
  EXPECT_EQ(ReadBytes(dir / "GAMEx.pty"), std::vector<std::uint8_t>(original.begin(), original.end()));
}

TEST_F(SaveGameTest, SaveAndLoadRestoreTheGameButNotTheBaseValues) {
  SetUpPlayedGame();
  // Base values are not part of the record: 60 is set before the save, yet after a fresh StartUp
  // and the load the entry is 25 again.
  gs.baseValue[5] = 60;
  ASSERT_TRUE(Save("7"));
  EXPECT_EQ(fs::file_size(dir / "GAME7.pty"), 439u);
  const GameState saved = gs;

  gs = GameState{};
  StartUp();
  host.TypeKeys("7\r");
  SelectPanel(3);
  ClearPanel();
  LoadGame();
  EXPECT_EQ(gs.playerCount, saved.playerCount);
  EXPECT_EQ(gs.squareCount, saved.squareCount);
  EXPECT_EQ(gs.roundNumber, saved.roundNumber);
  EXPECT_EQ(gs.publicPos, saved.publicPos);
  EXPECT_EQ(gs.position, saved.position);
  EXPECT_EQ(gs.jailTurns, saved.jailTurns);
  EXPECT_EQ(gs.isOut, saved.isOut);
  EXPECT_EQ(gs.loan, saved.loan);
  EXPECT_EQ(gs.cash, saved.cash);
  EXPECT_EQ(gs.capitalised, saved.capitalised);
  EXPECT_EQ(gs.owner, saved.owner);
  EXPECT_EQ(gs.flats, saved.flats);
  EXPECT_EQ(gs.hotels, saved.hotels);
  for (int p = 0; p <= 6; ++p) EXPECT_EQ(gs.playerName[p].str(), saved.playerName[p].str());
  EXPECT_EQ(gs.baseValue[5], 25);
  EXPECT_EQ(gs.playersLeft, 2);
  EXPECT_EQ(gs.gameNumber, "7");
}

TEST_F(SaveGameTest, FileNameIsCutToTwelveAndFindsItselfAgain) {
  struct Case {
    const char* typed;
    const char* file;
    const char* game;
  };
  // GAME, the name and .pty are joined and cut to 12 characters: ABCDE makes 13, so the extension
  // loses a letter, and eight letters leave no extension. The game's name has its own limit of 12,
  // so it can be longer than the part seen in the file name.
  const Case cases[] = {{"7", "GAME7.pty", "7"},
                        {"", "GAME.pty", ""},
                        {"ABCD", "GAMEABCD.pty", "ABCD"},
                        {"ABCDE", "GAMEABCDE.pt", "ABCDE"},
                        {"abcdefgh", "GAMEabcdefgh", "abcdefgh"},
                        {"Z9[]^_`@:;<?xyz", "GAMEZ9[]^_`@", "Z9[]^_`@:;<?"}};
  StartGame(2, 1);
  for (const Case& c : cases) {
    // The typed lengths 1, 0, 4, 5, 8 and 15 all differ, so the round number tells which file was
    // loaded. The -1 set before loading matches none of them.
    gs.roundNumber = static_cast<std::int16_t>(std::strlen(c.typed));
    ASSERT_TRUE(Save(c.typed)) << c.typed;
    EXPECT_EQ(gs.gameFileName, c.file);
    EXPECT_EQ(gs.gameNumber, c.game);
    EXPECT_EQ(fs::file_size(dir / c.file), 439u) << c.file;
    gs.roundNumber = -1;
    host.TypeKeys(c.typed);
    host.TypeKeys("\r");
    ClearPanel();
    LoadGame();
    EXPECT_EQ(gs.roundNumber, static_cast<std::int16_t>(std::strlen(c.typed))) << c.typed;
  }
}

TEST_F(SaveGameTest, ANameFindsItsFileWhateverTheCaseExactSpellingFirst) {
  struct Case {
    std::vector<std::string> files;  // present before, each holding a game of its own round number
    const char* typed;
    const char* found;  // the file loaded and then replaced by a save under the same name
  };
  // Capital letters sort before small ones byte by byte, so without an exact match GAMEAbc.pty is
  // taken before GAMEaBC.pty.
  const Case cases[] = {
      {{"GAMEabc.pty"}, "abc", "GAMEabc.pty"},                                // exact
      {{"GAMEAbc.pty"}, "abc", "GAMEAbc.pty"},                                // other case
      {{"game7.PTY"}, "7", "game7.PTY"},                                      // the whole name ignores case
      {{"GAMEABCDE.pt"}, "abcde", "GAMEABCDE.pt"},                            // a cut extension
      {{"GAMEABC.pty", "GAMEabc.pty"}, "abc", "GAMEabc.pty"},                 // two: the exact one wins
      {{"GAMEaBC.pty", "GAMEAbc.pty", "GAMEABC.pty"}, "abc", "GAMEABC.pty"},  // else byte-wise order
      {{"GAMEaBC.pty", "GAMEAbc.pty"}, "ABC", "GAMEAbc.pty"},
  };
  StartGame(2, 1);
  const SaveRecord blank = [] {
    SaveRecord record{};
    FillSaveRecord(record);
    return record;
  }();
  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename() != "STREETS.DAT") fs::remove(entry.path());
    }
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      SaveRecord record = blank;
      // The round number identifies the file after loading: the first in the list gets 1, the
      // second 2, and so on.
      record[4] = static_cast<std::uint8_t>(i + 1);  // roundNumber
      WriteBytes(dir / c.files[i], {record.begin(), record.end()});
    }
    const auto expected = static_cast<std::int16_t>(
        std::find(c.files.begin(), c.files.end(), std::string(c.found)) - c.files.begin() + 1);
    host.TypeKeys(c.typed);
    host.TypeKeys("\r");
    SelectPanel(3);
    ClearPanel();
    LoadGame();
    EXPECT_EQ(gs.roundNumber, expected) << c.typed << " loaded another file than " << c.found;

    gs.roundNumber = 99;
    ASSERT_TRUE(Save(c.typed));
    EXPECT_EQ(ReadBytes(dir / c.found)[4], 99) << c.found << " was not the file saved";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(c.files.size() + 1))
        << "a save under " << c.typed << " made a second file";
  }
  // No file of that name in any case: a new file keeps the case typed.
  ASSERT_TRUE(Save("aBd"));
  EXPECT_TRUE(fs::exists(dir / "GAMEaBd.pty"));
}

TEST_F(SaveGameTest, SavingAgainKeepsOnlyTheSecondSave) {
  StartGame(2, 1);
  gs.cash[1] = 111;
  ASSERT_TRUE(Save("G"));
  gs.cash[1] = 222;
  ASSERT_TRUE(Save("G"));
  gs.cash[1] = 0;
  host.TypeKeys("G\r");
  LoadGame();
  EXPECT_EQ(gs.cash[1], 222);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
      << "STREETS.DAT, GAMEG.pty";
}

TEST_F(SaveGameTest, MissingFileAsksAgainAndShortFileStopsWith100) {
  StartGame(2, 1);
  ASSERT_TRUE(Save("ok"));
  // The first name has no file, so LoadGame shows its message, pauses on the host's clock and
  // reads the second name within the same call.
  host.TypeKeys("nope\rok\r");
  ClearPanel();
  const auto before = host.Now();
  LoadGame();
  EXPECT_TRUE(host.Drew("No file found"));
  EXPECT_GE(host.Now() - before, 1200u) << "beep and a second's pause";
  EXPECT_EQ(gs.gameNumber, "ok");

  // One byte less than a record. Unlike a missing file, this ends in ProgramHalt instead of a new
  // prompt, so no second name is queued.
  WriteBytes(dir / "GAMEsh.pty", std::vector<std::uint8_t>(438, 1));
  host.TypeKeys("sh\r");
  try {
    LoadGame();
    FAIL() << "a short file loaded";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.code, 100);
    EXPECT_EQ(halt.report, "Runtime error 100 at reading GAMEsh.pty");
  }
}

TEST_F(SaveGameTest, DamagedFileIsReportedAndAskedAgain) {
  SetUpPlayedGame();
  SaveRecord good{};
  FillSaveRecord(good);
  SaveRecord damaged = good;
  // The file keeps its full length, so reading succeeds and the check of the contents has to
  // reject it. The valid record in the first test has 0 to 6 in this table, and 9 lies beyond
  // that.
  damaged[181 + 1] = 9;
  WriteBytes(dir / "GAMEbad.pty", {damaged.begin(), damaged.end()});
  WriteBytes(dir / "GAMEgood.pty", {good.begin(), good.end()});
  gs = GameState{};
  StartUp();
  host.TypeKeys("bad\rgood\r");
  ClearPanel();
  LoadGame();
  EXPECT_TRUE(host.Drew("Damaged file"));
  EXPECT_EQ(gs.owner[9], 2);
  EXPECT_EQ(gs.playerCount, 3);
}

TEST_F(SaveGameTest, FailedSaveKeepsTheOldFileAndTheGameGoesOn) {
  StartGame(2, 1);
  ASSERT_TRUE(Save("F"));
  const auto old = ReadBytes(dir / "GAMEF.pty");
  gs.cash[1] = 5;
  host.TypeKeys("3F\r");
  SelectPanel(3);
  ClearPanel();
  {
    // A record needs 439 bytes, so the write fails at this limit. The block ends the limit before
    // the later checks and the next save.
    const FileSizeLimit fullDisk(100);
    ExitMenu();
  }
  EXPECT_TRUE(host.Drew("Save failed: 101"));
  EXPECT_FALSE(gs.quitRequested) << "Save-End that failed lets the game go on";
  EXPECT_EQ(ReadBytes(dir / "GAMEF.pty"), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "temporary file left";

  // A target that cannot be replaced: a directory of the game's file name.
  fs::create_directory(dir / "GAMED.pty");
  host.TypeKeys("2D\r");
  ClearPanel();
  ExitMenu();
  EXPECT_TRUE(host.Drew("Save failed: ", true));
  EXPECT_FALSE(gs.quitRequested);
  EXPECT_EQ(gs.cash[1], 5);
}

TEST_F(SaveGameTest, AfterAWinnerAFailedSaveOffersTheExitMenuAgain) {
  StartGame(2, 1);
  gs.quitRequested = true;  // as AnnounceWinner leaves it
  fs::create_directory(dir / "GAMED.pty");
  host.TypeKeys("2D\r3E\r");
  SelectPanel(3);
  ClearPanel();
  host.ClearTextLog();
  ExitMenu();
  const auto& log = host.TextLog();
  // The menu was also drawn before the failure, so counting starts at the message. The one match
  // after it is the menu offered again.
  const auto failed =
      std::find_if(log.begin(), log.end(), [](const auto& t) { return t.text == "Save failed: 21"; });
  ASSERT_NE(failed, log.end());
  EXPECT_EQ(std::count_if(failed, log.end(), [](const auto& t) { return t.text == "3  Save-End"; }), 1)
      << "the menu again after the message";
  EXPECT_EQ(fs::file_size(dir / "GAMEE.pty"), 439u) << "saved elsewhere at the second try";
  EXPECT_TRUE(gs.quitRequested);
  EXPECT_EQ(host.KeysLeft(), 0u);

  // Done after a failure ends the game unsaved.
  host.TypeKeys("3D\r1");
  ClearPanel();
  ExitMenu();
  EXPECT_TRUE(gs.quitRequested);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

// The panel names the file before the write and says where it went after, in lines that fit the panel.
TEST_F(SaveGameTest, SayTheFileBeforeAndWhereItWentAfter) {
  StartGame(2, 1);
  // The folder's name has 27 characters and a line of the panel at most 21, so the place must be
  // split over several lines.
  fs::create_directories(dir / "a-folder-whose-name-is-long");
  fs::current_path(dir / "a-folder-whose-name-is-long");
  WriteBytes("GAMEABC.pty", std::vector<std::uint8_t>(439, 0));
  struct Case {
    const char* typed;
    const char* file;
  };
  // The first name must be announced as the existing file in its other case. The second loses its
  // blank, and GAME with AbCdefghij makes 14 characters, of which 12 remain.
  for (const Case& c :
       {Case{"abc", "GAMEABC.pty"}, Case{"Ab Cdefghij", "GAMEAbCdefgh"}, Case{"", "GAME.pty"}}) {
    host.ClearTextLog();
    ASSERT_TRUE(Save(c.typed)) << c.typed;
    const auto& log = host.TextLog();
    const auto saving =
        std::find_if(log.begin(), log.end(), [](const auto& t) { return t.text.starts_with("Saving as "); });
    ASSERT_NE(saving, log.end()) << c.typed;
    EXPECT_EQ(saving->text, std::string("Saving as ") + c.file);
    EXPECT_TRUE(fs::exists(c.file)) << c.file;
    const auto saved = std::find_if(saving, log.end(), [](const auto& t) { return t.text == "Saved in"; });
    ASSERT_NE(saved, log.end()) << c.typed;
    std::string place;
    // Joining the lines without a separator gives the path back only as long as nothing else is
    // drawn after it.
    for (auto line = saved + 1; line != log.end(); ++line) {
      EXPECT_LE(line->text.size(), 21u) << line->text;
      place += line->text;
    }
    EXPECT_TRUE(place.ends_with("/a-folder-whose-name-is-long")) << place;
  }
  fs::current_path(dir);
}

}  // namespace
