#include "editor/street_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/halt.h"
#include "editor/editor_state.h"
#include "platform/headless/headless_text_host.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::size_t kLongerFile = 900;

void SetName(Bytes& file, int slot, const std::string& name) {
  file[static_cast<std::size_t>(13 * slot)] = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), file.begin() + 13 * slot + 1);
}

// Slot s holds "Xname<s>" for its block letter X, the bytes behind each name are 0xF0 + slot % 16, entry 0
// is "ZERO!", entry 21 has the full 12 characters, and 55 bytes follow the record.
Bytes FixtureFile() {
  Bytes file(kLongerFile, 'T');
  for (int slot = 0; slot < 65; ++slot) {
    std::fill_n(file.begin() + 13 * slot, 13, static_cast<std::uint8_t>(0xF0 + slot % 16));
    SetName(file, slot,
            slot == 0
                ? "ZERO!"
                : std::string(1, static_cast<char>('A' + (slot - 1) / 4)) + "name" + std::to_string(slot));
  }
  SetName(file, 21, "Fleetwood Rd");
  return file;
}

class StreetEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir = fs::current_path();
    dir = fs::temp_directory_path() /
          ("streetedit-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    WriteBytes("STREETS.DAT", original);
  }
  void TearDown() override {
    fs::current_path(previousDir);
    fs::remove_all(dir);
  }

  // Runs the editor on the keys from a new screen and state; the exit code, the report kept.
  int Run(const std::string& keys) {
    ResetTextScreen();
    editor = EditorState{};
    host.TypeKeys(keys);
    try {
      StreetEditor();
    } catch (const ProgramHalt& halt) {
      report = halt.report;
      return halt.code;
    }
    return 0;
  }
  // The whole screen shows exactly these rows (1-based row, text from column 1), the rest blank.
  static void ExpectScreen(const std::vector<std::pair<int, std::string>>& rows) {
    for (int y = 1; y <= kTextRows; ++y) {
      std::string want(kTextColumns, ' ');
      for (const auto& [row, text] : rows) {
        if (row == y) want.replace(0, text.size(), text);
      }
      EXPECT_EQ(HeadlessTextHost::Row(y), want) << "row " << y;
    }
  }
  static std::size_t FilesInDir(const fs::path& path) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
  }

  HeadlessTextHost host;
  const Bytes original = FixtureFile();
  fs::path dir;
  fs::path previousDir;
  std::string report;
};

const std::string kBannerStars(35, '*');
const std::pair<int, std::string> kBanner[] = {
    {2, std::string(23, ' ') + kBannerStars},
    {3, std::string(23, ' ') + "*    S T R E E T   E D I T O R    *"},
    {4, std::string(23, ' ') + kBannerStars},
};
const std::pair<int, std::string> kBlockPrompt[] = {
    {7, std::string(19, ' ') + "Enter the first letter of block to be edited"},
    {9, std::string(14, ' ') + "The range is from A(a) to P(p)   Q(q) to quit and save"},
};

std::vector<std::pair<int, std::string>> Rows(std::initializer_list<std::pair<int, std::string>> extra) {
  std::vector<std::pair<int, std::string>> rows(std::begin(kBanner), std::end(kBanner));
  rows.insert(rows.end(), std::begin(kBlockPrompt), std::end(kBlockPrompt));
  rows.insert(rows.end(), extra);
  return rows;
}

std::string At(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

TEST_F(StreetEditorTest, QuitFirstLeavesALongerFileUntouchedAndEndsOnABlueScreen) {
  EXPECT_EQ(Run("x1\x1bq"), 0);
  EXPECT_EQ(ReadBytes("STREETS.DAT"), original);
  EXPECT_EQ(FilesInDir(dir), 1u);
  EXPECT_EQ(host.KeysLeft(), 0u);
  ExpectScreen({});
  for (const TextCell& cell : TextScreen().cells) ASSERT_EQ(cell.colours, kYellowOnBlue);
}

TEST_F(StreetEditorTest, ScreensOfOneEdit) {
  // Waiting for the street number: the block letter echoed in upper case, the block listed at column 34.
  EXPECT_THROW(Run("d"), TextScriptExhausted);
  ExpectScreen(Rows({{11, At(34, "First Letter D")},
                     {13, At(34, "1) Dname13")},
                     {14, At(34, "2) Dname14")},
                     {15, At(34, "3) Dname15")},
                     {16, At(34, "4) Dname16")},
                     {18, At(34, "Select 1 - 4 ")}}));
  EXPECT_EQ(TextScreen().cursorX, 47);
  EXPECT_EQ(TextScreen().cursorY, 18);
  for (const TextCell& cell : TextScreen().cells) ASSERT_EQ(cell.colours, kYellowOnBlue);

  // Waiting for the name, half typed.
  EXPECT_THROW(Run("d2Dal"), TextScriptExhausted);
  ExpectScreen(Rows({{11, At(34, "First Letter D")},
                     {13, At(34, "1) Dname13")},
                     {14, At(34, "2) Dname14")},
                     {15, At(34, "3) Dname15")},
                     {16, At(34, "4) Dname16")},
                     {18, At(14, "Enter New name but use the same First Letter as above")},
                     {20, At(32, "Name Dal")}}));

  // Back at the block prompt: the block shown again with its new name.
  EXPECT_THROW(Run("d2Dale\r"), TextScriptExhausted);
  ExpectScreen(Rows({{11, At(34, "First Letter ")},
                     {13, At(34, "1) Dname13")},
                     {14, At(34, "2) Dale")},
                     {15, At(34, "3) Dname15")},
                     {16, At(34, "4) Dname16")}}));
  EXPECT_EQ(TextScreen().cursorX, 47);
  EXPECT_EQ(TextScreen().cursorY, 11);
}

TEST_F(StreetEditorTest, TypedNames) {
  using namespace std::string_literals;
  struct Case {
    std::string keys;
    int entry;
    std::string stored;
    bool changed;
  };
  const Case cases[] = {
      {"d2Dale Road\rq", 14, "Dale Road", true},
      {"e1eagle st\rQ", 17, "eagle st", true},                   // the block letter in lower case
      {"P4Pond\rq", 64, "Pond", true},                           // the last street
      {"c3Cdefghijklmnopq\rq", 11, "Cdefghijkl", true},          // 15 typed, 12 compared, 10 stored
      {"a1Aname1\rq", 1, "Aname1", false},                       // the same name again
      {"f1Fleetwood Rd\rq", 21, "Fleetwood ", false},            // 12 characters re-typed: cut in memory only
      {"f1Fleetwood Rdxyz\rq", 21, "Fleetwood ", false},         // only the first 12 typed count
      {"a1 Aname\rq", 1, "Aname1", false},                       // a leading blank
      {"a1\rq", 1, "Aname1", false},                             // nothing typed
      {"a1Bname\rq", 1, "Aname1", false},                        // another block's letter
      {"a1X\bAx\rq", 1, "Ax", true},                             // edited before Enter
      {std::string("5\0;c\0;90c2Cab\rq", 15), 10, "Cab", true},  // other keys ignored at both prompts
      // A key without a character is 0 and its scan code, each typed: up, left, down pick H, K, P...
      {"\0H2Hill\rq"s, 30, "Hill", true},
      {"\0K1Kay\r\0Q"s, 41, "Kay", true},  // ...and PgDn quits and saves
      {"\0Q"s, 1, "Aname1", false},
      {"\0P4P\0Hx\rq"s, 64, "Px", true},  // in a name it is passed over whole
  };
  for (const auto& c : cases) {
    WriteBytes("STREETS.DAT", original);
    EXPECT_EQ(Run(c.keys), 0) << c.keys;
    EXPECT_EQ(editor.streetNames[static_cast<std::size_t>(c.entry)].str(), c.stored) << c.keys;
    EXPECT_EQ(editor.namesChanged, c.changed) << c.keys;
    EXPECT_EQ(ReadBytes("STREETS.DAT").size(), c.changed ? 845u : kLongerFile) << c.keys;
    EXPECT_EQ(host.KeysLeft(), 0u) << c.keys;
  }
}

TEST_F(StreetEditorTest, SavingChangesOnlyTheLengthsAndFirstCharactersOfTheNamesTyped) {
  // The 12-character name re-typed reaches the file cut to 10 once another name sets the flag.
  EXPECT_EQ(Run("f1Fleetwood Rd\rd2Dale\rq"), 0);
  Bytes expected(original.begin(), original.begin() + 845);
  expected[13 * 21] = 10;
  SetName(expected, 14, "Dale");
  EXPECT_EQ(ReadBytes("STREETS.DAT"), expected);
  EXPECT_EQ(FilesInDir(dir), 1u);
}

TEST_F(StreetEditorTest, FileErrorsEndTheRunWithTheirReports) {
  fs::remove("STREETS.DAT");
  EXPECT_EQ(Run("q"), 2);
  EXPECT_EQ(report, "Runtime error 2 at reading STREETS.DAT");
  EXPECT_EQ(host.KeysLeft(), 1u) << "no key is read";
  ExpectScreen({std::begin(kBanner), std::end(kBanner)});

  WriteBytes("STREETS.DAT", Bytes(original.begin(), original.begin() + 844));
  EXPECT_EQ(Run(""), 100);
  EXPECT_EQ(report, "Runtime error 100 at reading STREETS.DAT");
}

TEST_F(StreetEditorTest, FailedSaveKeepsTheOldFileAndTheScreen) {
  const int code = [&] {
    const FileSizeLimit fullDisk(100);
    return Run("d2Dale\rq");
  }();
  EXPECT_EQ(code, 101);
  EXPECT_EQ(report, "Runtime error 101 at writing STREETS.DAT");
  EXPECT_EQ(ReadBytes("STREETS.DAT"), original);
  EXPECT_EQ(FilesInDir(dir), 1u) << "temporary file left";
  EXPECT_EQ(HeadlessTextHost::Row(11), At(34, "First Letter Q") + std::string(80 - 47, ' '));
}

}  // namespace
