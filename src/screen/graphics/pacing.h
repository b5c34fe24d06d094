#pragma once
// Time for the hosts: the pace of a run of delays and the seed Randomize takes from the time of day.

#include <chrono>
#include <cstdint>

// Deadlines of Delay on the monotonic clock. A delay that starts within 50 ms of the previous one's end
// carries on from that end, so that a run of delays with drawing between them keeps its pace.
class DelayPacer {
 public:
  using Clock = std::chrono::steady_clock;
  Clock::time_point Deadline(unsigned milliseconds);

 private:
  Clock::time_point deadline_{};
};

// Hundredths of a second since midnight, local time.
std::uint32_t TimeOfDayHundredths();
