/*
 * Settles which directory the process works in and moves it there. GatherPlayDirectoryFacts
 * collects what the system says, ChoosePlayDirectory decides from those facts alone without
 * touching the file system, and EnterPlayDirectory carries the decision out. An empty directory in
 * the decision means staying put.
 */
#include "launch/play_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/file_io.h"
#include "data/halt.h"
#include "data/street_names.h"

#ifndef DATA_DIR_FROM_PROGRAM
#error "DATA_DIR_FROM_PROGRAM (the installed data directory relative to the program's) is set by the build"
#endif

namespace {

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// An absolute HOME wins; otherwise the password entry is asked. If that fails too, the unusable
// HOME is returned, and ChoosePlayDirectory turns it down.
std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (IsAbsolute(home)) return home;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    // pw_dir points into the local buffer, so the text must be copied before the function returns.
    home = found->pw_dir;
  }
  return home;
}

// mkdir -p with mode 0700 for what it creates; returns 0 or the errno.
int MakeDirectories(const std::string& directory) {
  std::string path;
  std::size_t at = 0;
  while (at != std::string::npos) {
    // Searching from at + 1 passes over the leading slash. For /a/b the rounds make /a and then,
    // with find at npos, the whole path.
    at = directory.find('/', at + 1);
    path = directory.substr(0, at);
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return errno;
  }
  // EEXIST is also the answer when a plain file has the name, so the last path is checked to be a
  // directory.
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string DeliveredStreetsFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::string file =
      (program.parent_path() / DATA_DIR_FROM_PROGRAM / kStreetsFileName).lexically_normal();
  return FileExists(file) ? file : std::string();
}

PlayDirectory ChoosePlayDirectory(const PlayDirectoryFacts& facts) {
  if (facts.streetsHere || facts.deliveredStreets.empty()) return {};
  std::string dataHome = facts.xdgDataHome;
  // A relative XDG_DATA_HOME counts as unset, as the XDG specification asks. Without an absolute
  // home either, the current directory is kept.
  if (!IsAbsolute(dataHome)) {
    if (!IsAbsolute(facts.home)) return {};
    dataHome = facts.home + "/.local/share";
  }
  while (dataHome.size() > 1 && dataHome.back() == '/') dataHome.pop_back();
  return {dataHome + "/" + kPlayDirectoryName, facts.deliveredStreets};
}

PlayDirectoryFacts GatherPlayDirectoryFacts() {
  PlayDirectoryFacts facts;
  facts.streetsHere = access(kStreetsFileName, F_OK) == 0;
  // The file being here settles the choice, so the other facts stay empty.
  if (facts.streetsHere) return facts;
  facts.deliveredStreets = DeliveredStreetsFile();
  facts.xdgDataHome = Environment("XDG_DATA_HOME");
  facts.home = HomeDirectory();
  return facts;
}

void EnterPlayDirectory(const PlayDirectory& play) {
  if (play.directory.empty()) return;
  if (const int error = MakeDirectories(play.directory); error != 0) {
    RunTimeError(error, "creating the play directory " + play.directory);
  }
  const std::string streets = play.directory + "/" + kStreetsFileName;
  struct stat there {};
  // lstat does not follow links, so even a link whose target is gone counts as present and is left
  // alone.
  if (lstat(streets.c_str(), &there) != 0) {
    // The whole record is read before the new file is created, so a failed read leaves no partial
    // copy behind.
    std::array<std::uint8_t, kStreetsFileSize> record{};
    if (const int error = ReadRecord(play.delivered, record); error != 0) {
      RunTimeError(error, "reading " + play.delivered);
    }
    if (const int error = CreateRecord(streets, record); error != 0)
      RunTimeError(error, "writing " + streets);
  }
  if (chdir(play.directory.c_str()) != 0)
    RunTimeError(errno, "entering the play directory " + play.directory);
}
