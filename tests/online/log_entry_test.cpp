/*
 * Pins down the text form of one log entry, a flat JSON object, in both directions. ParseLogEntry
 * gives an entry or nothing, and FormatLogEntry writes the one fixed layout. The reader is lenient
 * about order, spacing and unknown simple members, but strict about the members it knows. Four
 * kinds share the members s, d and t and add their own: b for a key, r and h for a hash, p for a
 * take, none for a tick.
 */
#include "online/log_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two zeros are the round and the hash, which a key does not use; they must be zero for the
// comparison with a parsed entry to hold.
LogEntry Key(std::uint64_t sequence, std::string device, std::uint64_t relayMs, std::uint8_t key) {
  return {sequence, std::move(device), relayMs, EntryKind::key, key, 0, 0};
}

// The rows reach the ends of the ranges: 9007199254740991 is 2 to the power 53 less 1, the largest
// integer for which a double is still exact without doubt, and rounds go up to 32767, players up
// to 6. Bytes are plain numbers, so 120 reads as 'x' and 65 as 'A'. Unknown members such as "room"
// are passed over, even with an escaped quote inside.
TEST(LogEntryTest, ReadsEachKindInAnyLayout) {
  struct Case {
    std::string_view text;
    LogEntry entry;
  };
  const Case cases[] = {
      {R"({"s":12,"d":"dev-a","t":1767160000000,"k":"key","b":13})", Key(12, "dev-a", 1767160000000, 13)},
      {R"({"s":0,"d":"A.b_c:9-","t":0,"k":"key","b":0})", Key(0, "A.b_c:9-", 0, 0)},
      {R"({"s":9007199254740991,"d":"x","t":9007199254740991,"k":"key","b":255})",
       Key(9007199254740991, "x", 9007199254740991, 255)},
      {" {\"b\" : 120 ,\n\"k\":\"key\",\t\"t\":5,\"d\":\"z\",\"s\":3}\r\n", Key(3, "z", 5, 'x')},
      {R"({"s":1,"room":"r\"1","d":"x","n":-1.5e3,"t":2,"ok":true,"no":null,"k":"key","b":65,"f":false})",
       Key(1, "x", 2, 'A')},
      {R"({"s":13,"d":"dev-b","t":1767160000250,"k":"tick"})", {13, "dev-b", 1767160000250, EntryKind::tick}},
      {R"({"s":14,"d":"dev-a","t":7,"k":"hash","r":3,"h":"0badf00d"})",
       {14, "dev-a", 7, EntryKind::hash, 0, 3, 0x0badf00d}},
      {R"({"s":15,"d":"q","t":7,"k":"hash","r":32767,"h":"ffffffff"})",
       {15, "q", 7, EntryKind::hash, 0, 32767, 0xffffffff}},
      {R"({"s":16,"d":"dev-b","t":8,"k":"take","p":2})", {16, "dev-b", 8, EntryKind::take, 0, 0, 0, 2}},
      {R"({"p":6,"k":"take","s":17,"d":"c","t":9})", {17, "c", 9, EntryKind::take, 0, 0, 0, 6}},
  };
  for (const Case& c : cases) {
    const auto entry = ParseLogEntry(c.text);
    ASSERT_TRUE(entry.has_value()) << c.text;
    EXPECT_EQ(*entry, c.entry) << c.text;
    // Compares entries and not texts, because formatting drops unknown members and puts the rest
    // in its own order.
    EXPECT_EQ(ParseLogEntry(FormatLogEntry(*entry)), entry) << FormatLogEntry(*entry);
  }
  // From here the exact output is fixed: s, d, t and k in that order, then the members of the
  // kind, without spaces.
  EXPECT_EQ(FormatLogEntry(Key(12, "dev-a", 1767160000000, 13)),
            R"({"s":12,"d":"dev-a","t":1767160000000,"k":"key","b":13})");
  // The hash keeps its leading zero, since the reader takes eight digits and refuses "badf00d".
  EXPECT_EQ(FormatLogEntry({14, "dev-a", 7, EntryKind::hash, 0, 3, 0x0badf00d}),
            R"({"s":14,"d":"dev-a","t":7,"k":"hash","r":3,"h":"0badf00d"})");
  EXPECT_EQ(FormatLogEntry({16, "dev-b", 8, EntryKind::take, 0, 0, 0, 2}),
            R"({"s":16,"d":"dev-b","t":8,"k":"take","p":2})");
}

TEST(LogEntryTest, RefusesAnythingElse) {
  const std::string longDevice(65, 'a');
  // An array, because a string made from a plain pointer would end at the NUL. The size less 1
  // keeps that NUL and leaves off the closing one.
  static constexpr char kNulInDevice[] = "{\"s\":1,\"d\":\"a\0\",\"t\":1,\"k\":\"key\",\"b\":13}";
  // The entry in front is valid and spaces are allowed, so the length alone must cause the
  // refusal.
  const std::string padded = std::string(R"({"s":1,"d":"a","t":1,"k":"tick"})") + std::string(1000, ' ');
  const std::string refused[] = {
      "",
      "{}",
      "[]",
      "null",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13} x)",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13}{})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13)",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13,})",
      R"({"s":1 "d":"a","t":1,"k":"key","b":13})",
      R"({"d":"a","t":1,"k":"key","b":13})",  // no sequence
      R"({"s":1,"t":1,"k":"key","b":13})",    // no device
      R"({"s":1,"d":"a","k":"key","b":13})",  // no time
      R"({"s":1,"d":"a","t":1,"b":13})",      // no kind
      R"({"s":1,"d":"a","t":1,"k":"key"})",   // a key without its byte
      R"({"s":1,"d":"a","t":1,"k":"key","b":256})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":-1})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":1.0})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":1e2})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":"13"})",
      R"({"s":01,"d":"a","t":1,"k":"key","b":13})",
      R"({"s":9007199254740992,"d":"a","t":1,"k":"key","b":13})",
      R"({"s":1,"d":"a","t":12345678901234567,"k":"key","b":13})",
      R"({"s":1,"s":2,"d":"a","t":1,"k":"key","b":13})",  // a member twice
      R"({"s":1,"d":"","t":1,"k":"key","b":13})",
      R"({"s":1,"d":"a b","t":1,"k":"key","b":13})",
      R"({"s":1,"d":"\u0061","t":1,"k":"key","b":13})",
      R"({"s":1,"d":")" + longDevice + R"(","t":1,"k":"key","b":13})",
      R"({"s":1,"d":"a","t":1,"k":"join"})",  // a kind of a later version
      R"({"s":1,"d":"a","t":1,"k":"tick","b":13})",
      R"({"s":1,"d":"a","t":1,"k":"hash","r":0,"h":"0badf00d"})",
      R"({"s":1,"d":"a","t":1,"k":"hash","r":32768,"h":"0badf00d"})",
      R"({"s":1,"d":"a","t":1,"k":"hash","r":3,"h":"0BADF00D"})",
      R"({"s":1,"d":"a","t":1,"k":"hash","r":3,"h":"badf00d"})",
      R"({"s":1,"d":"a","t":1,"k":"hash","h":"0badf00d"})",
      R"({"s":1,"d":"a","t":1,"k":"hash","r":3,"h":"0badf00d","p":1})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13,"p":1})",
      R"({"s":1,"d":"a","t":1,"k":"take"})",  // a take without its player
      R"({"s":1,"d":"a","t":1,"k":"take","p":0})",
      R"({"s":1,"d":"a","t":1,"k":"take","p":7})",
      R"({"s":1,"d":"a","t":1,"k":"take","p":"2"})",
      R"({"s":1,"d":"a","t":1,"k":"take","p":2,"b":13})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13,"x":{"y":1}})",  // a nested value
      R"({"s":1,"d":"a","t":1,"k":"key","b":13,"x":[1]})",
      R"({"s":1,"d":"a","t":1,"k":"key","b":13,"x":tru})",
      std::string("{\"s\":1,\"d\":\"a\",\"t\":1,\"k\":\"key\",\"b\":13,\"x\":\"\x01\"}"),
      std::string(kNulInDevice, sizeof kNulInDevice - 1),
      padded,  // longer than an entry may be
  };
  for (const std::string& text : refused) EXPECT_FALSE(ParseLogEntry(text).has_value()) << text;
}

}  // namespace
