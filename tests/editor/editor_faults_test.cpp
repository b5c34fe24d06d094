// STREETS.DAT written by the editor on a machine that fails: the run ends with "Runtime error N at writing
// STREETS.DAT" and exit code N, and the old file stays whole.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/halt.h"
#include "data/street_names.h"
#include "editor/editor_state.h"
#include "editor/street_editor.h"
#include "platform/headless/headless_text_host.h"
#include "robust/kill_during_saves.h"
#include "robust/private_mounts.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

// The headless text screen, with something done to the machine before the first key is read.
class FaultyTextHost : public HeadlessTextHost {
 public:
  std::function<void()> beforeFirstKey;
  std::uint8_t ReadKey(const TextScreenState& screen) override {
    if (beforeFirstKey) std::exchange(beforeFirstKey, nullptr)();
    return HeadlessTextHost::ReadKey(screen);
  }
};

class EditorFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir = fs::current_path();
    dir = fs::temp_directory_path() /
          ("editor-faults-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "disk");
    fs::current_path(dir);
    for (std::size_t i = 0; i < delivered.size(); ++i)
      delivered[i] = static_cast<std::uint8_t>(i % 13 == 0 ? 5 : 'A' + i / 52);
  }
  void TearDown() override {
    fs::current_path(previousDir);
    if (mounted) Unmount((dir / "disk").string());
    fs::remove_all(dir);
  }

  // A tmpfs at dir/disk holding the delivered file, made the current directory.
  void MountDisk(const std::string& size) {
    if (const std::string why = EnterPrivateMounts(); !why.empty())
      GTEST_SKIP() << "no mounts of our own: " << why;
    if (const std::string why = MountTmpfs((dir / "disk").string(), size); !why.empty()) GTEST_SKIP() << why;
    mounted = true;
    fs::current_path(dir / "disk");
    WriteBytes("STREETS.DAT", delivered);
  }

  // Fills what is free on the disk.
  static void FillDisk() {
    std::ofstream filler("filler", std::ios::binary);
    const std::string block(512, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }

  // Renames street D2 and quits; the exit code, the report kept.
  int RunRename() {
    ResetTextScreen();
    editor = EditorState{};
    host.TypeKeys("d2Dale\rq");
    try {
      StreetEditor();
    } catch (const ProgramHalt& halt) {
      report = halt.report;
      return halt.code;
    }
    return 0;
  }

  static std::size_t FilesHere() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }

  FaultyTextHost host;
  Bytes delivered = Bytes(kStreetsFileSize);
  fs::path dir;
  fs::path previousDir;
  bool mounted = false;
  std::string report;
};

TEST_F(EditorFaultsTest, FailedSavesEndWithTheirErrorAndKeepTheOldFile) {
  struct Case {
    const char* fault;
    int code;
  };
  const Case cases[] = {{"read-only", 30}, {"full", 101}, {"directory", 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    MountDisk("8k");
    if (IsSkipped()) return;
    const std::string fault = c.fault;
    if (fault == "read-only") {
      ASSERT_EQ(RemountReadOnly((dir / "disk").string()), "");
    } else if (fault == "full") {
      FillDisk();
    } else {
      // The file is loaded, then a directory takes its name.
      host.beforeFirstKey = [] {
        fs::remove("STREETS.DAT");
        fs::create_directory("STREETS.DAT");
      };
    }
    const std::size_t files = FilesHere();
    EXPECT_EQ(RunRename(), c.code);
    EXPECT_EQ(report, "Runtime error " + std::to_string(c.code) + " at writing STREETS.DAT");
    EXPECT_EQ(FilesHere(), files) << "a temporary file was left";
    if (fault == "directory") {
      EXPECT_TRUE(fs::is_empty("STREETS.DAT"));
    } else {
      EXPECT_EQ(ReadBytes("STREETS.DAT"), delivered);
    }
    fs::current_path(dir);
    Unmount((dir / "disk").string());
    mounted = false;
  }
}

TEST_F(EditorFaultsTest, ADirectoryInPlaceOfTheFileIsAReadError) {
  fs::create_directory("STREETS.DAT");
  EXPECT_EQ(RunRename(), 21);
  EXPECT_EQ(report, "Runtime error 21 at reading STREETS.DAT");
}

// A process killed at any moment of writing the names leaves STREETS.DAT the old names or the new ones.
TEST_F(EditorFaultsTest, KilledInTheMiddleOfASaveLeavesOneWholeFile) {
  StreetNames first{}, second{};
  for (int s = 0; s < kStreetEntries; ++s) {
    first[static_cast<std::size_t>(s)] = std::string(1, static_cast<char>('A' + s / 4)) + "first";
    second[static_cast<std::size_t>(s)] = std::string(1, static_cast<char>('A' + s / 4)) + "second one";
  }
  SaveStreetNamesFile(first, "first.dat");
  SaveStreetNamesFile(second, "second.dat");
  const Bytes firstBytes = ReadBytes("first.dat"), secondBytes = ReadBytes("second.dat");
  const std::size_t strayTemps = KillDuringSaves(
      11, ".", [&](unsigned i) { SaveStreetNamesFile(i % 2 == 0 ? first : second); },
      [&](int kill) {
        const Bytes file = ReadBytes("STREETS.DAT");
        EXPECT_TRUE(file == firstBytes || file == secondBytes)
            << "after kill " << kill << ": " << file.size() << " bytes";
      });
  std::printf("%d kills in the middle of writing STREETS.DAT, %zu temporary files left by them\n",
              kKillsDuringSaves, strayTemps);
}

// The real program on a full disk, on a terminal: the report comes after the terminal has left the editor's
// screen, and the exit code is the error number.
TEST_F(EditorFaultsTest, TheProgramReportsAfterClosingTheScreen) {
  char self[PATH_MAX] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const fs::path program = fs::path(self).parent_path().parent_path() / "streetedit";
  if (!fs::exists(program)) GTEST_SKIP() << "streetedit is not built beside the tests: " << program;
  MountDisk("8k");
  if (IsSkipped()) return;
  FillDisk();
  int terminal = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("TERM", "xterm", 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const std::string keys = "d2Dale\rq";
  ASSERT_EQ(::write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(got));
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
  const std::size_t reportAt = shown.rfind("Runtime error 101 at writing STREETS.DAT");
  ASSERT_NE(reportAt, std::string::npos) << shown;
  const std::size_t screenClosed = shown.rfind("\x1b[?1049l");
  ASSERT_NE(screenClosed, std::string::npos) << "the terminal never left the editor's screen";
  EXPECT_LT(screenClosed, reportAt);
  EXPECT_EQ(ReadBytes("STREETS.DAT"), delivered);
}

}  // namespace
