#include "data/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp437ToUtf8, EachByteAsTheCharacterItShows) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"", ""},
      {"Ann $ 800", "Ann $ 800"},              // ASCII as it is
      {std::string{'A', '\0', 'z'}, "A z"},    // NUL, a blank on the screen
      {"\x01\x03", "\u263A\u2665"},            // the glyphs of the control bytes, three bytes each
      {"\x7F", "\u2302"},                      // the house, not DEL
      {"\x80\x82\xE1", "\u00C7\u00E9\u00DF"},  // two bytes each
      {"\xDB\xFB", "\u2588\u221A"},
      {"\xFF", "\u00A0"},  // the last byte, a no-break space
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUtf8(c.bytes), c.utf8) << '"' << c.bytes << '"';
}

}  // namespace
