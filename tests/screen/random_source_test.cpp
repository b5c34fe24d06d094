// Random's values from the source in force: a test's scripted values first, the game's generator after.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless_host.h"
#include "platform/headless/scripted_random.h"
#include "screen/graphics/crt.h"

namespace {

// The second Randomize restarts the same sequence under this host, so the first unscripted draw
// must equal first again. Once the inner scope ends, the next draw is second, which shows that the
// two scripted values used up none of the generator's.
TEST(RandomSourceTest, ScriptedValuesComeFirstAndLeaveTheGeneratorWhereItWas) {
  HeadlessHost host;
  Randomize();
  const int first = Random(100);
  const int second = Random(100);
  Randomize();
  {
    ScriptedRandom random;
    random.Queue({7, 0});
    EXPECT_EQ(Random(0), 0);  // no value asked for, none taken
    EXPECT_EQ(random.Left(), 2u);
    EXPECT_EQ(Random(100), 7);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(100), first);
  }
  EXPECT_EQ(Random(100), second);
}

TEST(RandomSourceTest, AScriptedValueMustLieBelowTheNAskedFor) {
  HeadlessHost host;
  struct Case {
    int value, n;
    bool fits;
  };
  // A scripted value must satisfy 0 <= value < n: 5 of 6 passes, while 6 of 6 and -1 throw instead
  // of being wrapped or clamped.
  for (const Case c : {Case{5, 6, true}, Case{6, 6, false}, Case{-1, 6, false}, Case{0, 1, true}}) {
    ScriptedRandom random;
    random.Queue({c.value});
    if (c.fits) {
      EXPECT_EQ(Random(c.n), c.value);
    } else {
      EXPECT_THROW(Random(c.n), std::logic_error) << c.value << " of " << c.n;
    }
  }
}

TEST(RandomSourceTest, AThrowIsTwoFacesLessOne) {
  HeadlessHost host;
  ScriptedRandom random;
  // The faces 6 and 1 are queued as 5 and 0, which fits the 0 to 5 that Random(6) can return.
  random.QueueThrow(6, 1);
  EXPECT_EQ(Random(6), 5);
  EXPECT_EQ(Random(6), 0);
  EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
