#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "data/sync_directory.h"

namespace {

int ErrorOf(int error) {
  return error == ENOENT ? kErrorFileNotFound : error;
}

// The mode of the file being replaced, or that of a new file under the process's umask.
mode_t ModeFor(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The directory part of a path with its slash; empty for a file in the current directory.
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int ReadRecord(const std::string& path, std::span<std::uint8_t> record) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorOf(errno);
  std::size_t done = 0;
  int error = 0;
  while (done < record.size()) {
    const ssize_t got = ::read(fd, record.data() + done, record.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (got == 0) {
      error = kErrorReadPastEnd;
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int WriteRecord(const std::string& path, std::span<const std::uint8_t> record) {
  std::string temp = DirectoryOf(path) + ".save-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t put = ::write(fd, record.data() + done, record.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      error = errno == ENOSPC || errno == EFBIG ? kErrorShortWrite : errno;
      break;
    }
    if (put == 0) {
      error = kErrorShortWrite;
      break;
    }
    done += static_cast<std::size_t>(put);
  }
  if (error == 0 && ::fchmod(fd, ModeFor(path)) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  return SyncDirectory(DirectoryOf(path));
}
