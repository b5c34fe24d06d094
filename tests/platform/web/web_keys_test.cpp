/*
 * Checks how a key press reported by a browser turns into the bytes the program reads, a decision
 * whether the page suppresses the browser's own handling, and an action for the page itself. Most
 * tables go through ExpectMapped, which also demands that no action comes with the bytes. The
 * page's own keys have a separate test, because there the action is what counts and no byte may
 * come out. That test also pins the number into which PageVerdict packs a verdict.
 */
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

using Bytes = std::vector<std::uint8_t>;

namespace {

// The key is UTF-8 text or a key's name. The bytes are what the program would read: a single byte
// for a character or control key, 0 and a second byte for function and cursor keys, and none when
// the key gives nothing.
struct Case {
  const char* key;
  const char* code;
  unsigned modifiers;
  Bytes bytes;
  bool preventDefault;
};

void ExpectMapped(const Case& c) {
  const WebKeyVerdict down = MapWebKeyDown(c.key, c.code, c.modifiers);
  EXPECT_EQ(down.bytes, c.bytes) << "key \"" << c.key << "\" code " << c.code << " modifiers " << c.modifiers;
  EXPECT_EQ(down.preventDefault, c.preventDefault)
      << "key \"" << c.key << "\" code " << c.code << " modifiers " << c.modifiers;
  EXPECT_EQ(down.action, WebKeyAction::kNone) << "key \"" << c.key << "\"";
}

}  // namespace

// Shift with Tab or F10 selects no other code: 9 and 0, 68 are expected. F11 and F12 do not follow
// on from F10 but are 133 and 134. On the keypad the key's name decides, not its place, so Numpad8
// gives 0, 72 as ArrowUp and '8' as a digit.
TEST(WebKeysTest, KeysWithoutACharacterGiveThePcBytes) {
  const Case cases[] = {
      {"Enter", "Enter", 0, {13}, true},
      {"Enter", "NumpadEnter", 0, {13}, true},
      {"Backspace", "Backspace", 0, {8}, true},
      {"Tab", "Tab", kWebShift, {9}, true},
      {"Escape", "Escape", 0, {27}, true},
      {"F1", "F1", 0, {0, 59}, true},
      {"F5", "F5", 0, {0, 63}, true},
      {"F10", "F10", kWebShift, {0, 68}, true},
      {"F11", "F11", 0, {0, 133}, true},
      {"F12", "F12", 0, {0, 134}, true},
      {"Home", "Home", 0, {0, 71}, true},
      {"ArrowUp", "ArrowUp", 0, {0, 72}, true},
      {"PageUp", "PageUp", 0, {0, 73}, true},
      {"ArrowLeft", "ArrowLeft", 0, {0, 75}, true},
      {"ArrowRight", "ArrowRight", 0, {0, 77}, true},
      {"End", "End", 0, {0, 79}, true},
      {"ArrowDown", "ArrowDown", 0, {0, 80}, true},
      {"PageDown", "PageDown", 0, {0, 81}, true},
      {"Insert", "Insert", 0, {0, 82}, true},
      {"Delete", "Delete", 0, {0, 83}, true},
      // The keypad: cursor keys with Num Lock off, digits with it on.
      {"ArrowUp", "Numpad8", 0, {0, 72}, true},
      {"Delete", "NumpadDecimal", 0, {0, 83}, true},
      {"8", "Numpad8", 0, {'8'}, true},
      // Keys that give nothing and keep their meaning.
      {"Shift", "ShiftLeft", kWebShift, {}, false},
      {"Dead", "BracketLeft", 0, {}, false},
      {"Unidentified", "", 0, {}, false},
      {"F13", "F13", 0, {}, false},
      {"CapsLock", "CapsLock", 0, {}, false},
  };
  for (const Case& c : cases) ExpectMapped(c);
}

// The character decides, not the key's place: KeyA gives 'q' when the layout says so. Characters
// outside ASCII arrive as several bytes and leave as one, so C3 A9 becomes 0x82. Where no byte
// results, the browser keeps the key.
TEST(WebKeysTest, TypedCharactersBecomeCodePage437WhateverTheLayout) {
  const Case cases[] = {
      {"a", "KeyA", 0, {'a'}, true},
      {"A", "KeyA", kWebShift, {'A'}, true},
      {"q", "KeyA", 0, {'q'}, true},  // AZERTY
      {" ", "Space", 0, {' '}, true},
      {"/", "Slash", 0, {'/'}, true},  // the quick find of some browsers
      {"'", "Quote", 0, {'\''}, true},
      {"\xC3\xA9", "Digit2", 0, {0x82}, true},                        // é
      {"\xC3\x9F", "Minus", 0, {0xE1}, true},                         // ß
      {"\xC2\xA3", "Digit3", kWebShift, {0x9C}, true},                // £
      {"\xE2\x82\xAC", "KeyE", kWebAltGraph, {}, false},              // € has no byte
      {"@", "KeyQ", kWebCtrl | kWebAlt | kWebAltGraph, {'@'}, true},  // AltGr as Ctrl+Alt
      {"\xC3\xA5", "KeyA", kWebAlt, {0x86}, true},                    // å, Option+A on a Mac
      {"\xD0\xB6", "Semicolon", 0, {}, false},                        // ж: Cyrillic is not in the code page
      {"\xF0\x9F\x98\x80", "", 0, {}, false},                         // emoji
      {"\xC3", "", 0, {}, false},                                     // cut short
      {"ab", "", 0, {}, false},                                       // not one character
  };
  for (const Case& c : cases) ExpectMapped(c);
}

// Ctrl with a letter gives its place in the alphabet, 1 for A and 26 for Z, with or without Shift,
// and the browser acts on the key as well. Ctrl+Alt without AltGraph types nothing, unlike the '@'
// above.
TEST(WebKeysTest, CtrlAndCmdKeepTheBrowsersShortcuts) {
  const Case cases[] = {
      {"a", "KeyA", kWebCtrl, {1}, false},        {"Z", "KeyZ", kWebCtrl | kWebShift, {26}, false},
      {"\xD1\x84", "KeyA", kWebCtrl, {1}, false},  // Ctrl+ф on a Cyrillic layout: the key's place
      {"r", "KeyR", kWebMeta, {}, false},          // Cmd+R reloads
      {"1", "Digit1", kWebCtrl, {}, false},       {"Tab", "Tab", kWebCtrl, {9}, false},
      {"F5", "F5", kWebCtrl, {0, 63}, false},     {"q", "KeyQ", kWebCtrl | kWebAlt, {}, false},
  };
  for (const Case& c : cases) ExpectMapped(c);
}

// A held key repeats, so only the first press may act, but the repeats are still kept from the
// browser and from the program.
TEST(WebKeysTest, PrintScreenAndAltEnterAreThePagesOwn) {
  struct ActionCase {
    const char* key;
    unsigned modifiers;
    WebKeyAction action;
  };
  const ActionCase cases[] = {
      {"PrintScreen", 0, WebKeyAction::kScreenshot},
      {"PrintScreen", kWebRepeat, WebKeyAction::kNone},
      {"Enter", kWebAlt, WebKeyAction::kFullscreen},
      {"Enter", kWebAlt | kWebRepeat, WebKeyAction::kNone},
  };
  for (const ActionCase& c : cases) {
    const WebKeyVerdict down = MapWebKeyDown(c.key, c.key, c.modifiers);
    EXPECT_EQ(down.action, c.action) << c.key << " modifiers " << c.modifiers;
    EXPECT_TRUE(down.bytes.empty()) << c.key << " reached the program";
    EXPECT_TRUE(down.preventDefault) << c.key;
  }
  // Bit 0 is preventDefault and the action starts at bit 1, giving 3 for the screenshot and 5 for
  // fullscreen. Ctrl+A yields 0 although it carries a byte, so the bytes are not part of this
  // number.
  EXPECT_EQ(PageVerdict(MapWebKeyDown("PrintScreen", "PrintScreen", 0)), 1 | 1 << 1);
  EXPECT_EQ(PageVerdict(MapWebKeyDown("Enter", "Enter", kWebAlt)), 1 | 2 << 1);
  EXPECT_EQ(PageVerdict(MapWebKeyDown("a", "KeyA", kWebCtrl)), 0);
}
