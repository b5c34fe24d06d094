/*
 * Feeds a LogPlayer from lines held in memory and keeps the relay times it is told of, so that a
 * test can inspect the waits after the replay.
 */
#pragma once
// A log recorded in full: its lines one after the other, then its end.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/log_player.h"

class RecordedFeed : public LogFeed {
 public:
  explicit RecordedFeed(std::vector<std::string> lines, bool catchingUp = true)
      : lines_(std::move(lines)), catchingUp_(catchingUp) {}

  std::optional<std::string> Next() override {
    // At the end next_ stays put, so further calls go on returning nullopt.
    if (next_ == lines_.size()) return std::nullopt;
    return lines_[next_++];
  }
  bool CatchingUp() const override { return catchingUp_; }
  void WaitingForTime(std::uint64_t relayMs) override { waitedFor_.push_back(relayMs); }

  std::size_t Read() const { return next_; }
  const std::vector<std::uint64_t>& WaitedFor() const { return waitedFor_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool catchingUp_;
  std::vector<std::uint64_t> waitedFor_;
};
