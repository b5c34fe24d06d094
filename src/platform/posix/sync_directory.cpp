#include "data/sync_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

// File systems that cannot sync a directory say EINVAL; their renames need no sync.
int SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

void RefreshDirectory() {}
