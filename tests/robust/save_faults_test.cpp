// A saved game written on a machine that fails: the old file stays whole, the players are told the error
// number, and the game goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/file_io.h"
#include "data/saved_game.h"
#include "flow/exit_menu.h"
#include "flow/save_game.h"
#include "robust/kill_during_saves.h"
#include "robust/private_mounts.h"
#include "screen/panels.h"
#include "support/file_bytes.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

Bytes RecordWithCash(Money cash) {
  gs.cash[1] = cash;
  SaveRecord record{};
  FillSaveRecord(record);
  return {record.begin(), record.end()};
}

class SaveFaultsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(2, 2);
  }
  void TearDown() override {
    if (!mounted.empty()) {
      fs::current_path(dir);
      Unmount(mounted);
    }
    GameTest::TearDown();
  }

  // A tmpfs of the given size at dir/disk, made the current directory.
  void MountDisk(const std::string& size) {
    if (const std::string why = EnterPrivateMounts(); !why.empty())
      GTEST_SKIP() << "no mounts of our own: " << why;
    fs::create_directory(dir / "disk");
    if (const std::string why = MountTmpfs((dir / "disk").string(), size); !why.empty()) GTEST_SKIP() << why;
    mounted = (dir / "disk").string();
    fs::current_path(mounted);
  }

  // "Save-End" under game name 7 from the exit menu; true when the game goes on.
  bool SaveEndFails(int error) {
    const std::uint64_t before = host.Now();
    host.ClearTextLog();
    host.TypeKeys("37\r");
    SelectPanel(3);
    ClearPanel();
    ExitMenu();
    EXPECT_TRUE(host.Drew("Save failed: " + std::to_string(error))) << "error " << error;
    EXPECT_EQ(host.Now() - before, 2200u) << "a beep of 200 ms and the message for 2000 ms";
    EXPECT_EQ(host.SoundHertz(), 0);
    EXPECT_EQ(host.KeysLeft(), 0u);
    return !gs.quitRequested;
  }

  std::size_t FilesHere() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }

  std::string mounted;
};

TEST_F(SaveFaultsTest, EveryFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
  struct Case {
    const char* fault;
    int error;
  };
  const Case cases[] = {{"read-only", 30}, {"full", kErrorShortWrite}, {"directory", 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    MountDisk("8k");
    if (IsSkipped()) return;
    const Bytes old = RecordWithCash(1111);
    WriteRecord("GAME7.pty", old);
    gs.cash[1] = 2222;
    const std::string fault = c.fault;
    if (fault == "read-only") {
      ASSERT_EQ(RemountReadOnly(mounted), "");
    }
    if (fault == "full") {
      // Fill what the old file left free.
      std::ofstream filler("filler", std::ios::binary);
      const std::string block(512, 'f');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    if (fault == "directory") {
      fs::remove("GAME7.pty");
      fs::create_directory("GAME7.pty");
    }
    const std::size_t files = FilesHere();
    EXPECT_TRUE(SaveEndFails(c.error));
    EXPECT_EQ(FilesHere(), files) << "a temporary file was left";
    if (fault == "directory") {
      EXPECT_TRUE(fs::is_empty("GAME7.pty"));
    } else {
      EXPECT_EQ(ReadBytes("GAME7.pty"), old);
    }
    EXPECT_EQ(gs.cash[1], 2222) << "the game is as it was";
    fs::current_path(dir);
    Unmount(mounted);
    mounted.clear();
    fs::remove_all(dir / "disk");
  }
}

// A process killed at any moment of its saves leaves the target either the last whole save or the one before,
// never a mix or a part: the record reaches the target only by a rename.
TEST_F(SaveFaultsTest, KilledInTheMiddleOfASaveLeavesAWholeRecord) {
  const Bytes first = RecordWithCash(1111);
  const Bytes second = RecordWithCash(-2222);
  const std::size_t strayTemps = KillDuringSaves(
      7, dir,
      [&](unsigned i) {
        gs.cash[1] = i % 2 == 0 ? 1111 : -2222;
        host.TypeKeys("7\r");
        if (!SaveGame()) ::_exit(1);
      },
      [&](int kill) {
        const Bytes target = ReadBytes(dir / "GAME7.pty");
        EXPECT_TRUE(target == first || target == second)
            << "after kill " << kill << ": " << target.size() << " bytes";
      });
  std::printf("%d kills in the middle of saving, %zu temporary files left by them\n", kKillsDuringSaves,
              strayTemps);
}

}  // namespace
