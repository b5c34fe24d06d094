#include "platform/webtext/screen_text.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_text_host.h"

namespace {

TEST(ScreenText, RowsAsUnicodeWithoutTrailingBlanks) {
  HeadlessTextHost host;
  GotoXY(3, 2);
  Write(std::string{'A', ' ', '\x03', '\x82', '\xDB', '\0', 'z'});
  GotoXY(80, 4);
  Write("Q");  // the last column, so that the write wraps but does not scroll
  std::string expected = "\n  A \u2665\u00E9\u2588 z\n\n";
  expected += std::string(79, ' ') + "Q\n";
  for (int row = 5; row <= kTextRows; ++row) expected += "\n";
  EXPECT_EQ(ScreenText(TextScreen()), expected);
}

}  // namespace
