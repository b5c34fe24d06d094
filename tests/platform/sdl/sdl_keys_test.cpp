/*
 * Checks the two ways in which SDL reports typing, which must complement each other. Key-down
 * events give bytes only for keys that produce no text, and text input gives the code page 437
 * bytes of the characters. A key answered by both would be typed twice.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

using Bytes = std::vector<std::uint8_t>;

TEST(SdlKeysTest, KeysWithoutTextGiveThePcBytes) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t modifiers;
    Bytes bytes;
  };
  // Ctrl with a letter gives its place in the alphabet, so Z gives 26. Ctrl with right Alt gives
  // nothing, as AltGr can be reported that way and its character comes as text. Keypad 8 is the up
  // arrow only while Num Lock is off.
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, {13}},
      {SDLK_KP_ENTER, KMOD_NUM, {13}},
      {SDLK_BACKSPACE, KMOD_NONE, {8}},
      {SDLK_TAB, KMOD_NONE, {9}},
      {SDLK_ESCAPE, KMOD_NONE, {27}},
      {SDLK_a, KMOD_LCTRL, {1}},
      {SDLK_z, KMOD_RCTRL | KMOD_SHIFT, {26}},
      {SDLK_F1, KMOD_NONE, {0, 59}},
      {SDLK_F10, KMOD_SHIFT, {0, 68}},
      {SDLK_F11, KMOD_NONE, {0, 133}},
      {SDLK_F12, KMOD_NONE, {0, 134}},
      {SDLK_HOME, KMOD_NONE, {0, 71}},
      {SDLK_UP, KMOD_NONE, {0, 72}},
      {SDLK_PAGEUP, KMOD_NONE, {0, 73}},
      {SDLK_LEFT, KMOD_NONE, {0, 75}},
      {SDLK_RIGHT, KMOD_NONE, {0, 77}},
      {SDLK_END, KMOD_NONE, {0, 79}},
      {SDLK_DOWN, KMOD_NUM, {0, 80}},
      {SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
      {SDLK_INSERT, KMOD_NONE, {0, 82}},
      {SDLK_DELETE, KMOD_NONE, {0, 83}},
      {SDLK_KP_8, KMOD_NONE, {0, 72}},
      {SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
      // These come as text, or not at all.
      {SDLK_KP_8, KMOD_NUM, {}},
      {SDLK_a, KMOD_NONE, {}},
      {SDLK_a, KMOD_SHIFT, {}},
      {SDLK_q, KMOD_LCTRL | KMOD_RALT, {}},
      {SDLK_1, KMOD_LCTRL, {}},
      {SDLK_SPACE, KMOD_NONE, {}},
      {SDLK_LSHIFT, KMOD_SHIFT, {}},
      {SDLK_F13, KMOD_NONE, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyDownBytes(c.key, c.modifiers), c.bytes)
        << SDL_GetKeyName(c.key) << " with modifiers " << std::hex << c.modifiers;
  }
}

TEST(SdlKeysTest, TextBecomesCodePage437) {
  struct Case {
    const char* utf8;
    Bytes bytes;
  };
  // Characters without a byte are dropped and the rest kept. After a broken sequence reading
  // resumes at the next character, so "\xC3x" still yields x. The literal with the euro sign is
  // split because b would otherwise be read as another hex digit of \xAC.
  const Case cases[] = {
      {"a", {'a'}},
      {"Z ~", {'Z', ' ', '~'}},
      {"\xC3\xA9", {0x82}},                // é
      {"\xC3\x9C\xC3\x9F", {0x9A, 0xE1}},  // Üß
      {"\xC2\xA3", {0x9C}},                // £
      {"\xE2\x98\xBA", {0x01}},            // ☺, a glyph of the PC character set
      {"a\xE2\x82\xAC"
       "b",
       {'a', 'b'}},              // € has no byte
      {"\xF0\x9F\x98\x80", {}},  // emoji
      {"\x7F\t\r", {}},          // control characters type nothing
      {"\xA9x", {'x'}},          // stray continuation byte
      {"\xC3", {}},              // cut short
      {"\xC3x", {'x'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextInputBytes(c.utf8), c.bytes) << "text \"" << c.utf8 << "\"";
  }
}
