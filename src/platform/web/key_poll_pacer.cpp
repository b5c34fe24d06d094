/*
 * Doubles the sleep between key polls up to a ceiling.
 */
#include "platform/web/key_poll_pacer.h"

#include <algorithm>

unsigned KeyPollPacer::NextSleepMs() {
  const unsigned sleep = next_;
  // Comparing with half the longest avoids overshoot: 500, 1000, 2000, 4000, then 8000 for good.
  next_ = next_ >= longest_ / 2 ? longest_ : std::max(2 * next_, 1u);
  return sleep;
}
