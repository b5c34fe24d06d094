/*
 * Works out when each delay of a host ends, and a seed from the local clock.
 */
#include "screen/graphics/pacing.h"

#include <ctime>

namespace {

constexpr std::chrono::milliseconds kCarry{50};

}  // namespace

DelayPacer::Clock::time_point DelayPacer::Deadline(unsigned milliseconds) {
  const auto now = Clock::now();
  // If the last delay ended at 1000 ms, a 100 ms delay asked for at 1020 ends at 1100, but one
  // asked for at 1060 ends at 1160.
  const auto start = now - deadline_ < kCarry ? deadline_ : now;
  deadline_ = start + std::chrono::milliseconds(milliseconds);
  return deadline_;
}

std::uint32_t TimeOfDayHundredths() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  // 01:02:03.45 gives 3723 * 100 + 45 = 372345.
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
                                    hundredths);
}
