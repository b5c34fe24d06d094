/*
 * Checks the sleeps between key polls, which double while a loop only waits, up to a limit, and
 * begin again after Restart.
 */
#include "platform/web/key_poll_pacer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KeyPollPacerTest, ALoopThatOnlyWaitsSleepsLongerUpToTheLongest) {
  KeyPollPacer pacer(500, 8000);
  std::vector<unsigned> sleeps;
  for (int i = 0; i < 7; ++i) sleeps.push_back(pacer.NextSleepMs());
  EXPECT_EQ(sleeps, (std::vector<unsigned>{500, 1000, 2000, 4000, 8000, 8000, 8000}));

  // The limit need not be a doubling of the first sleep: 1200 is cut to 1000.
  KeyPollPacer uneven(300, 1000);
  std::vector<unsigned> unevenSleeps;
  for (int i = 0; i < 4; ++i) unevenSleeps.push_back(uneven.NextSleepMs());
  EXPECT_EQ(unevenSleeps, (std::vector<unsigned>{300, 600, 1000, 1000}));
}

TEST(KeyPollPacerTest, AnythingElseStartsTheNextRunFromTheFirstSleep) {
  KeyPollPacer pacer(500, 8000);
  pacer.NextSleepMs();
  pacer.NextSleepMs();
  // Without this the next sleep would be 2000.
  pacer.Restart();
  EXPECT_EQ(pacer.NextSleepMs(), 500u);
  EXPECT_EQ(pacer.NextSleepMs(), 1000u);
}
