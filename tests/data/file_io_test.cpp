/*
 * Exercises the whole-record reads and writes on real files in a temporary directory that the
 * fixture makes afresh for a test and removes afterwards. Reads that could block run in a forked
 * child, so a hang becomes a failed comparison. The other tests write a record, then look at the
 * bytes, the permission bits and the directory's entries.
 */
#include "data/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's files.
    dir = fs::temp_directory_path() / ("file-io-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  // Masking with 07777 drops the file type but keeps the setuid, setgid and sticky bits, so a save
  // that carried 04000 over would show in the comparison.
  mode_t ModeOf(const char* name) const {
    struct stat info {};
    EXPECT_EQ(::stat(Path(name).c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
  fs::path dir;
};

// ReadRecord of an 845-byte record in a child process: its result, or -1 when the read blocked (the
// child's alarm ends it) instead of returning.
int ReadInChild(const std::string& path) {
  // The result travels back as the child's exit status, which holds 8 bits, enough for the error
  // numbers compared here. A child ended by SIGALRM has not exited, so WIFEXITED is false and the
  // result is -1.
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    std::array<std::uint8_t, 845> record{};
    ::_exit(ReadRecord(path, record));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FileIoTest, AnythingButARegularFileIsRefusedAtOnceWithItsErrorNumber) {
  ASSERT_EQ(::mkfifo(Path("STREETS.DAT").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Path("GAME1.pty").c_str(), 0600), 0);
  // A FIFO that holds a whole record, kept open by this process for both ends.
  const int fifo = ::open(Path("GAME1.pty").c_str(), O_RDWR);
  ASSERT_GE(fifo, 0);
  const Bytes record(845, 7);
  ASSERT_EQ(::write(fifo, record.data(), record.size()), 845);
  fs::create_directory(dir / "GAME2.pty");
  fs::create_symlink("/dev/zero", dir / "GAME3.pty");
  WriteBytes(dir / "GAME4.pty", record);
  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {
      {"STREETS.DAT", EINVAL},  // a FIFO with no writer: opening it to read would wait for one
      {"GAME1.pty", EINVAL},   {"GAME2.pty", EISDIR},
      {"GAME3.pty", EINVAL},  // a device that reads without end
      {"GAME4.pty", 0},        {"GAME5.pty", kErrorFileNotFound},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadInChild(Path(c.name)), c.error) << c.name;
  ::close(fifo);
}

TEST_F(FileIoTest, ASaveKeepsTheReadAndWriteBitsOfTheFileItReplacesAndNoOthers) {
  const Bytes record(439, 3);
  struct Case {
    const char* name;
    mode_t old;   // 0: no old file
    mode_t mode;  // of the saved file
  };
  // With the mask 027 a new file gets 0666 & ~027 = 0640. The 0666 expected for GAME2.pty shows
  // that the mask must not narrow the bits taken from an old file, while 06777 & 0666 drops
  // setuid, setgid and execute.
  const mode_t mask = ::umask(027);
  const Case cases[] = {
      {"GAME1.pty", 04755, 0644},
      {"GAME2.pty", 06777, 0666},
      {"GAME3.pty", 0600, 0600},
      {"GAME4.pty", 0, 0640},
  };
  for (const Case& c : cases) {
    if (c.old != 0) {
      WriteBytes(dir / c.name, Bytes(439, 1));
      // Set after the write, because a mode given at creation would be cut by the umask.
      fs::permissions(dir / c.name, static_cast<fs::perms>(c.old));
    }
    EXPECT_EQ(WriteRecord(Path(c.name), record), 0) << c.name;
    EXPECT_EQ(ModeOf(c.name), c.mode) << c.name;
    EXPECT_EQ(ReadBytes(dir / c.name), record) << c.name;
  }
  ::umask(mask);
}

TEST_F(FileIoTest, CreateRecordNeverReplacesWhatIsThere) {
  const Bytes record(845, 5);
  const Bytes theirs(845, 9);
  WriteBytes(dir / "STREETS.DAT", theirs);
  // An existing file counts as success: the result is 0 and the old bytes stay.
  EXPECT_EQ(CreateRecord(Path("STREETS.DAT"), record), 0);
  EXPECT_EQ(ReadBytes(dir / "STREETS.DAT"), theirs);
  fs::create_symlink("elsewhere.dat", dir / "LINKED.DAT");
  EXPECT_EQ(CreateRecord(Path("LINKED.DAT"), record), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "LINKED.DAT")) << "a dangling link is kept";
  EXPECT_FALSE(fs::exists(dir / "elsewhere.dat"));
  EXPECT_EQ(CreateRecord(Path("NEW.DAT"), record), 0);
  EXPECT_EQ(ReadBytes(dir / "NEW.DAT"), record);
  // The three entries are STREETS.DAT, the link LINKED.DAT and NEW.DAT.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 3) << "a temporary file was left";
}

}  // namespace
