/*
 * Checks loading and saving of the street names file, 65 slots of 13 bytes, each a length byte and
 * 12 characters. The fixture gives a test its own directory and file path, and turns a ProgramHalt
 * into a code that can be compared. The tests cover the delivered names, a byte-for-byte round
 * trip, files of the wrong length and a save that fails midway.
 */
#include "data/street_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/halt.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

class StreetNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("streets-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "STREETS.DAT").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Runs the action and returns the halt's code, or 0 when it ends normally. The halt's text stays
  // in report until the next halt replaces it.
  int HaltCode(auto&& action) {
    try {
      action();
    } catch (const ProgramHalt& halt) {
      report = halt.report;
      return halt.code;
    }
    return 0;
  }
  fs::path dir;
  std::string file;
  std::string report;
};

TEST_F(StreetNamesTest, DeliveredFileNamesEveryStreetAfterItsBlock) {
  StreetNames names;
  LoadStreetNamesFile(names, ASSETS_DIR "/STREETS.DAT");
  for (int s = 1; s <= 64; ++s) {
    const std::string name = names[s].str();
    ASSERT_FALSE(name.empty()) << "street " << s;
    // Four streets share a letter: streets 1 to 4 start with A, and street 64 gives 63 / 4 = 15,
    // the letter P.
    EXPECT_EQ(std::toupper(static_cast<unsigned char>(name[0])), 'A' + (s - 1) / 4) << name;
    EXPECT_LE(name.size(), 10u) << name;
  }
}

TEST_F(StreetNamesTest, RoundTripKeepsEveryByte) {
  Bytes original(845);
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The length bytes must lie within 0 to 12, while the bytes behind a shorter name are arbitrary
  // and have to survive too.
  for (int slot = 0; slot < 65; ++slot)
    original[static_cast<std::size_t>(13 * slot)] = static_cast<std::uint8_t>(slot % 13);
  WriteBytes(file, original);
  StreetNames names;
  LoadStreetNamesFile(names, file);
  // Without the old file, the bytes compared below can come only from the save.
  fs::remove(file);
  SaveStreetNamesFile(names, file);
  EXPECT_EQ(ReadBytes(file), original);
}

TEST_F(StreetNamesTest, LongerFileReadsItsFirstRecordAndLengthAbove12ReadsAs12) {
  Bytes bytes(900, 'x');
  for (int slot = 0; slot < 65; ++slot) bytes[static_cast<std::size_t>(13 * slot)] = 3;
  // Slot 5 claims 200 characters but has room for 12. The 55 bytes after the first 845 are
  // ignored.
  bytes[13 * 5] = std::uint8_t{200};
  WriteBytes(file, bytes);
  StreetNames names;
  LoadStreetNamesFile(names, file);
  EXPECT_EQ(names[1].str(), "xxx");
  EXPECT_EQ(names[5].str(), std::string(12, 'x'));
  EXPECT_EQ(names[64].str(), "xxx");
}

TEST_F(StreetNamesTest, MissingAndShortFilesStopWithTheirErrors) {
  StreetNames names;
  EXPECT_EQ(HaltCode([&] { LoadStreetNamesFile(names, file); }), 2);
  EXPECT_EQ(report, "Runtime error 2 at reading " + file);
  // One byte short of a record gives error 100, unlike the 2 of a missing file.
  WriteBytes(file, Bytes(844));
  EXPECT_EQ(HaltCode([&] { LoadStreetNamesFile(names, file); }), 100);
}

TEST_F(StreetNamesTest, FailedSaveLeavesTheOldFileWhole) {
  Bytes original(845, 1);
  WriteBytes(file, original);
  StreetNames names;
  LoadStreetNamesFile(names, file);
  names[1] = "Changed";
  // The limit of 100 bytes, too small for the 845 of the file, lives only inside the lambda, so it
  // is gone before the results are checked.
  const int code = [&] {
    const FileSizeLimit fullDisk(100);
    return HaltCode([&] { SaveStreetNamesFile(names, file); });
  }();
  EXPECT_EQ(code, 101);
  EXPECT_EQ(ReadBytes(file), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "temporary file left";
}

}  // namespace
