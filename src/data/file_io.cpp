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

// The error of reading a file of this type: 0 for a regular file, whose reads end.
int NotRegularError(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// The mode of a saved file: the read and write bits of the regular file it replaces, or those of a new
// file under the process's umask.
mode_t ModeFor(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 0666;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The directory part of a path with its slash; empty for a file in the current directory.
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes the record to a new temporary file beside the path, with the path's mode, flushed and synced;
// `temp` is its name. Returns 0, or the error number with no temporary file left.
int WriteTemporary(const std::string& path, std::span<const std::uint8_t> record, std::string& temp) {
  temp = DirectoryOf(path) + ".save-XXXXXX";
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
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

}  // namespace

int ReadRecord(const std::string& path, std::span<std::uint8_t> record) {
  // Without blocking: a FIFO opens at once and is refused below, as anything that is not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrorOf(errno);
  int error = 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else {
    error = NotRegularError(info.st_mode);
  }
  const int flags = error == 0 ? ::fcntl(fd, F_GETFL) : 0;
  if (error == 0 && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) error = errno;
  std::size_t done = 0;
  while (error == 0 && done < record.size()) {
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

int WriteRecord(const std::string& path, std::span<const std::uint8_t> record, bool* renamed) {
  if (renamed != nullptr) *renamed = false;
  std::string temp;
  if (const int error = WriteTemporary(path, record, temp); error != 0) return error;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  if (renamed != nullptr) *renamed = true;
  return SyncDirectory(DirectoryOf(path));
}

int CreateRecord(const std::string& path, std::span<const std::uint8_t> record) {
  std::string temp;
  if (const int error = WriteTemporary(path, record, temp); error != 0) return error;
  // A hard link never replaces; on a file system without them, a rename that does not replace either.
  int error = ::link(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
#ifdef RENAME_NOREPLACE
  if (error == EPERM || error == EOPNOTSUPP) {
    error = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  }
#endif
  ::unlink(temp.c_str());
  if (error == EEXIST) return 0;
  return error != 0 ? error : SyncDirectory(DirectoryOf(path));
}
