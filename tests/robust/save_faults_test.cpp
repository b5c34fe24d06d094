// A saved game written on a machine that fails: the old file stays whole, the players are told the error
// number, and the game goes on.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "data/file_io.h"
#include "data/saved_game.h"
#include "flow/exit_menu.h"
#include "robust/private_mounts.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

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
  std::mt19937 random(7);
  int kills = 0;
  std::size_t strayTemps = 0;
  for (int round = 0; round < 200; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      for (unsigned i = 0;; ++i) {
        gs.cash[1] = i % 2 == 0 ? 1111 : -2222;
        host.TypeKeys("7\r");
        if (!SaveGame()) ::_exit(1);
        if (::write(progress[1], "s", 1) != 1) ::_exit(2);
      }
    }
    ::close(progress[1]);
    // Let it finish a few saves, then kill it wherever it is.
    const int saves = 1 + static_cast<int>(random() % 4);
    char done = 0;
    for (int i = 0; i < saves; ++i) ASSERT_EQ(::read(progress[0], &done, 1), 1);
    for (int i = static_cast<int>(random() % 400); i > 0; --i) ::sched_yield();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
    ++kills;
    const Bytes target = ReadBytes(dir / "GAME7.pty");
    ASSERT_TRUE(target == first || target == second)
        << "after kill " << kills << ": " << target.size() << " bytes";
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".save-") == std::string::npos) continue;
      ++strayTemps;
      fs::remove(entry.path());
    }
  }
  std::printf("%d kills in the middle of saving, %zu temporary files left by them\n", kills, strayTemps);
}

}  // namespace
