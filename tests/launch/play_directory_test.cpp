/*
 * Checks how the program picks the directory it plays in and how it prepares and enters it. The
 * choice depends on a plain set of facts, so a table of invented paths covers it without touching
 * the disk. Entering is tested on real files below a temporary root, and gathering the facts is
 * tested against the real environment. The current directory belongs to the whole process, so
 * tests that change it must put it back.
 */
#include "launch/play_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/halt.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

const std::string kDelivered = "/usr/share/propertygame/STREETS.DAT";

TEST(PlayDirectoryTest, ChoosesTheCurrentOrTheUsersOwnDirectory) {
  struct Case {
    const char* what;
    PlayDirectoryFacts facts;
    std::string directory;
  };
  // The order of preference shows in the rows: a STREETS.DAT in the current directory wins, then
  // an absolute XDG_DATA_HOME, then an absolute home with .local/share added. An empty result
  // means staying in the current directory.
  const Case cases[] = {
      {"STREETS.DAT here", {true, kDelivered, "/x/data", "/home/u"}, ""},
      {"not run from an installation", {false, "", "/x/data", "/home/u"}, ""},
      {"XDG_DATA_HOME set", {false, kDelivered, "/x/data", "/home/u"}, "/x/data/propertygame"},
      {"XDG_DATA_HOME with a trailing slash",
       {false, kDelivered, "/x/data/", "/home/u"},
       "/x/data/propertygame"},
      {"XDG_DATA_HOME unset", {false, kDelivered, "", "/home/u"}, "/home/u/.local/share/propertygame"},
      {"XDG_DATA_HOME relative, so ignored",
       {false, kDelivered, "data", "/home/u"},
       "/home/u/.local/share/propertygame"},
      {"no home and no XDG_DATA_HOME", {false, kDelivered, "", ""}, ""},
      {"a relative home", {false, kDelivered, "", "home/u"}, ""},
  };
  for (const Case& c : cases) {
    const PlayDirectory play = ChoosePlayDirectory(c.facts);
    EXPECT_EQ(play.directory, c.directory) << c.what;
    // The delivered file is named only together with a directory, since staying put needs no copy.
    EXPECT_EQ(play.delivered, c.directory.empty() ? "" : kDelivered) << c.what;
  }
}

class EnterPlayDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = fs::current_path();
    // The process id keeps test programs running at the same time apart; remove_all then clears
    // what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("play_directory_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    delivered = root / "delivered.dat";
    fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", delivered);
  }
  void TearDown() override {
    // Leave first, because the test may have made a directory below root the current one.
    fs::current_path(previous);
    fs::remove_all(root);
  }
  PlayDirectory Play(const fs::path& directory) const { return {directory.string(), delivered.string()}; }

  fs::path previous, root, delivered;
};

TEST_F(EnterPlayDirectoryTest, FirstStartCreatesThePrivateDirectoryWithTheDeliveredFile) {
  const fs::path play = root / "data" / "propertygame";
  EnterPlayDirectory(Play(play));
  EXPECT_EQ(fs::current_path(), play);
  EXPECT_EQ(ReadBytes(play / "STREETS.DAT"), ReadBytes(delivered));
  // The parent had to be created too, so both levels must be private to the user. The mask 0777
  // drops the file type bits from st_mode.
  for (const fs::path& made : {root / "data", play}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(play), {}), 1) << "nothing but STREETS.DAT";
}

TEST_F(EnterPlayDirectoryTest, AnExistingPlayDirectoryIsLeftAsItIs) {
  const fs::path play = root / "propertygame";
  fs::create_directories(play);
  // 0750 differs from the 0700 given to a new directory, so resetting the permissions would be
  // noticed.
  fs::permissions(play, fs::perms(0750));
  const Bytes ownStreets(845, 7);
  WriteBytes(play / "STREETS.DAT", ownStreets);
  WriteBytes(play / "GAMEmine.pty", Bytes(439, 1));
  EnterPlayDirectory(Play(play));
  EXPECT_EQ(fs::current_path(), play);
  EXPECT_EQ(ReadBytes(play / "STREETS.DAT"), ownStreets) << "never overwritten";
  EXPECT_EQ(ReadBytes(play / "GAMEmine.pty"), Bytes(439, 1));
  EXPECT_EQ(fs::status(play).permissions(), fs::perms(0750));
}

TEST_F(EnterPlayDirectoryTest, AnythingNamedStreetsDatIsNeverReplaced) {
  const fs::path play = root / "propertygame";
  fs::create_directories(play);
  // The link's target does not exist. A check that follows links would report the name as free, so
  // this case shows that the link itself counts as an existing entry.
  fs::create_symlink(root / "unmounted" / "STREETS.DAT", play / "STREETS.DAT");
  EnterPlayDirectory(Play(play));
  EXPECT_TRUE(fs::is_symlink(play / "STREETS.DAT")) << "the link was replaced";
  EXPECT_EQ(std::distance(fs::directory_iterator(play), {}), 1) << "a temporary file was left";
}

TEST_F(EnterPlayDirectoryTest, TheCurrentDirectoryStaysAsItIs) {
  fs::current_path(root);
  EnterPlayDirectory({});
  EXPECT_EQ(fs::current_path(), root);
  EXPECT_FALSE(fs::exists(root / "STREETS.DAT"));
}

TEST_F(EnterPlayDirectoryTest, FailuresAreRunTimeErrorsNamingTheStep) {
  // A plain file standing where a parent directory is needed makes the creation fail, even for a
  // user with full rights.
  WriteBytes(root / "file", Bytes(1, 0));
  struct Case {
    PlayDirectory play;
    int code;
    std::string report;
  };
  const std::string blocked = (root / "file" / "propertygame").string();
  const std::string empty = (root / "empty").string();
  // The codes equal the Linux errno values: 20 is ENOTDIR for the blocked path and 2 is ENOENT for
  // the absent delivered file.
  const Case cases[] = {
      {Play(root / "file" / "propertygame"), 20,
       "Runtime error 20 at creating the play directory " + blocked},
      {{empty, (root / "missing.dat").string()},
       2,
       "Runtime error 2 at reading " + (root / "missing.dat").string()},
  };
  for (const Case& c : cases) {
    try {
      EnterPlayDirectory(c.play);
      ADD_FAILURE() << c.report << ": no error";
    } catch (const ProgramHalt& halt) {
      EXPECT_EQ(halt.code, c.code);
      EXPECT_EQ(halt.report, c.report);
    }
    // A failed step must not leave the process in another directory; previous is still the one
    // saved by SetUp.
    EXPECT_EQ(fs::current_path(), previous);
  }
  // The failed copy must not leave a STREETS.DAT behind, as a later start would keep it as the
  // user's own.
  EXPECT_FALSE(fs::exists(fs::path(empty) / "STREETS.DAT"));
}

TEST(GatherPlayDirectoryFactsTest, AProgramOfTheBuildTreeIsNotAnInstallation) {
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("gather_facts_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A newly made directory holds no STREETS.DAT, which makes streetsHere false wherever the tests
  // are started.
  fs::current_path(dir);
  setenv("XDG_DATA_HOME", "/x/data", 1);
  const PlayDirectoryFacts facts = GatherPlayDirectoryFacts();
  unsetenv("XDG_DATA_HOME");
  fs::current_path(previous);
  fs::remove_all(dir);
  EXPECT_FALSE(facts.streetsHere);
  EXPECT_EQ(facts.deliveredStreets, "");
  EXPECT_EQ(facts.xdgDataHome, "/x/data");
  EXPECT_FALSE(facts.home.empty());
}

}  // namespace
