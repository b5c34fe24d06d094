/*
 * Decides which uploaded files are taken, first by name alone and then by name, size and content
 * together. The fixture packs a started game into a valid record, and the cases are that record or
 * the street names file, whole or altered. A refusal is a text with its reason, and an empty text
 * means accepted.
 */
#include "data/uploads.h"

#include <gtest/gtest.h>

#include <string_view>

#include "data/saved_game.h"
#include "data/street_names.h"
#include "support/file_bytes.h"
#include "support/game_test.h"

namespace {

using namespace std::string_view_literals;

// The accepted names are GAME, a name and .pty, cut to 12 characters: GAMEABCDE.pty has 13 and is
// refused, while GAMEABCDE.pt is accepted. The characters / and {, just outside the range 0 to z,
// are refused.
TEST(UploadNames, SavedGamesOnlyUnderTheNamesTheGameGives) {
  for (const char* name :
       {"GAME7.pty", "GAME.pty", "GAMEabcd.pty", "GAMEABCDE.pt", "GAMEABCDEF.p", "GAMEABCDEFG.",
        "GAMEABCDEFGH", "GAME:;<=.pty", "GAME[\\]^.pty", "GAME_@`z.pty", "game7.pty", "GAME7.PTY",
        "GAMEABC.PTY", "GaMeABCDE.Pt"}) {  // in any case, as on DOS
    EXPECT_TRUE(IsSavedGameFileName(name)) << name;
  }
  for (const char* name : {"", "GAME", "GAME7.pt", "GAMEABCDE.pty", "GAMEABCDEFGHI", "GAME7", "GAME7.pty.pty",
                           "GAME7 (1).pty", "GAME{.pty", "GAME/.pty", "../GAME7.pty", "dir/GAME7.pty",
                           "GAME-7.pty", "STREETS.DAT", "GAME7.ptyx"}) {
    EXPECT_FALSE(IsSavedGameFileName(name)) << name;
  }
}

class UploadTest : public GameTest {
 protected:
  void SetUp() override {
    // The base class sets up first, since StartGame and dir build on it.
    GameTest::SetUp();
    StartGame(3, 3);
    FillSaveRecord(game);
    ASSERT_TRUE(SaveRecordValid(game));
  }
  Bytes Game() const { return {game.begin(), game.end()}; }
  SaveRecord game{};
};

TEST_F(UploadTest, RefusesTheWrongSizeADamagedRecordAndOtherNamesWithAReason) {
  Bytes damaged = Game();
  damaged[181 + 1] = 9;  // square 1 owned by a player beyond the three
  const Bytes shorter(game.begin(), game.end() - 1);
  Bytes longer = Game();
  longer.push_back(0);
  const Bytes streets = ReadBytes(dir / "STREETS.DAT");
  struct Case {
    std::string_view name;
    Bytes bytes;
    const char* reason;  // empty when accepted
  };
  // A street names file of zeros passes because its size is right, but a saved game of zeros has
  // no players and is damaged. The sv suffix keeps the NUL inside a name; a plain literal would
  // end there and turn the first such name into the acceptable GAME1.pty. The refusal shows the
  // NUL as a question mark.
  const Case cases[] = {
      {"GAME7.pty", Game(), ""},
      {"STREETS.DAT", streets, ""},
      {"STREETS.DAT", Bytes(kStreetsFileSize, 0), ""},
      {"GAME7.pty", {}, "a saved game has 439 bytes, this one 0 bytes"},
      {"GAME7.pty", shorter, "a saved game has 439 bytes, this one 438 bytes"},
      {"GAME7.pty", longer, "this one 440 bytes"},
      {"GAME7.pty", damaged, "GAME7.pty is refused: it is damaged"},
      {"GAME7.pty", Bytes(kSaveRecordSize, 0), "damaged"},
      {"STREETS.DAT", Bytes(streets.begin(), streets.end() - 1),
       "a street names file has 845 bytes, this one 844"},
      {"STREETS.DAT", Bytes(kStreetsFileSize + 1, 0), "this one 846 bytes"},
      {"GAME7 (1).pty", Game(), "\"GAME7 (1).pty\" is refused: only STREETS.DAT and saved games"},
      {"streets.dat", streets, "is refused: only STREETS.DAT"},
      {"GAME1.pty\0/../STREETS.DAT"sv, Game(), "\"GAME1.pty?/../STREETS.DAT\" is refused: only"},
      {"STREETS.DAT\0"sv, streets, "\"STREETS.DAT?\" is refused"},
      {"GAME1.pty/", Game(), "\"GAME1.pty/\" is refused"},
  };
  for (const Case& c : cases) {
    const std::string refusal = UploadRefusal(c.name, c.bytes);
    if (std::string_view(c.reason).empty()) {
      EXPECT_EQ(refusal, "") << c.name << " of " << c.bytes.size();
    } else {
      // The reason is only a part of the text, so it is searched for, and the whole refusal is
      // printed if it is absent.
      EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
    }
  }
}

}  // namespace
