#pragma once
// Mounts for fault injection, made in a mount namespace of the test process's own so that they go with it:
// a small tmpfs that fills up, and one made read-only. Root ignores permission bits, so a read-only mount is
// the one way to refuse a write here.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

// Empty when the process has mounts of its own; otherwise why it cannot.
inline std::string EnterPrivateMounts() {
  static const std::string failure = []() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("making the mounts private: ") + std::strerror(errno);
    }
    return {};
  }();
  return failure;
}

// A tmpfs of the given size ("8k") at the directory; empty on success, otherwise why not.
inline std::string MountTmpfs(const std::string& at, const std::string& size) {
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) {
    return "mounting a tmpfs: " + std::string(std::strerror(errno));
  }
  return {};
}

inline std::string RemountReadOnly(const std::string& at) {
  if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    return "remounting read-only: " + std::string(std::strerror(errno));
  }
  return {};
}

inline void Unmount(const std::string& at) {
  ::umount2(at.c_str(), MNT_DETACH);
}
