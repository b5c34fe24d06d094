#pragma once
// Kills a process in the middle of its saves: a child saves again and again, save(0), save(1), ..., and is
// killed with SIGKILL at a random moment after a few whole saves, 200 times over. After each kill the
// caller's check looks at the target. Returns the number of temporary files the kills left in dir, which it
// removes.

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <random>
#include <string>

constexpr int kKillsDuringSaves = 200;

template <typename Save, typename CheckTarget>
std::size_t KillDuringSaves(unsigned seed, const std::filesystem::path& dir, Save save,
                            CheckTarget checkTarget) {
  std::mt19937 random(seed);
  std::size_t strayTemps = 0;
  for (int kill = 1; kill <= kKillsDuringSaves; ++kill) {
    int progress[2];
    if (::pipe(progress) != 0) {
      ADD_FAILURE() << "no pipe";
      return strayTemps;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(progress[0]);
      for (unsigned i = 0;; ++i) {
        save(i);
        if (::write(progress[1], "s", 1) != 1) ::_exit(2);
      }
    }
    ::close(progress[1]);
    const int saves = 1 + static_cast<int>(random() % 4);
    char done = 0;
    for (int i = 0; i < saves; ++i) {
      if (::read(progress[0], &done, 1) != 1) break;
    }
    for (int i = static_cast<int>(random() % 400); i > 0; --i) ::sched_yield();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    if (!WIFSIGNALED(status)) {
      ADD_FAILURE() << "the saving child stopped by itself at kill " << kill;
      return strayTemps;
    }
    checkTarget(kill);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return strayTemps;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().filename().string().find(".save-") == std::string::npos) continue;
      ++strayTemps;
      std::filesystem::remove(entry.path());
    }
  }
  return strayTemps;
}
