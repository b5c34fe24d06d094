/*
 * Turns key presses and typed text into PC key bytes. SDL reports a typed character both as a key
 * press and as text, so KeyDownBytes returns nothing for a plain letter or digit and
 * TextInputBytes supplies its byte; answering in both would enter it twice.
 */
#include "platform/sdl/sdl_keys.h"

#include "data/cp437.h"
#include "data/key_codes.h"

namespace {

struct ExtendedKey {
  SDL_Keycode key;
  SDL_Keycode keypadKey;  // the same key on the keypad with Num Lock off, or SDLK_UNKNOWN
  std::uint8_t scanCode;
};

// Adding to kScanF1 relies on F1 to F10 having consecutive scan codes; F11 and F12 lie apart and
// have their own constants.
constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_F1, SDLK_UNKNOWN, kScanF1},      {SDLK_F2, SDLK_UNKNOWN, kScanF1 + 1},
    {SDLK_F3, SDLK_UNKNOWN, kScanF1 + 2},  {SDLK_F4, SDLK_UNKNOWN, kScanF1 + 3},
    {SDLK_F5, SDLK_UNKNOWN, kScanF1 + 4},  {SDLK_F6, SDLK_UNKNOWN, kScanF1 + 5},
    {SDLK_F7, SDLK_UNKNOWN, kScanF1 + 6},  {SDLK_F8, SDLK_UNKNOWN, kScanF1 + 7},
    {SDLK_F9, SDLK_UNKNOWN, kScanF1 + 8},  {SDLK_F10, SDLK_UNKNOWN, kScanF1 + 9},
    {SDLK_F11, SDLK_UNKNOWN, kScanF11},    {SDLK_F12, SDLK_UNKNOWN, kScanF12},
    {SDLK_HOME, SDLK_KP_7, kScanHome},     {SDLK_UP, SDLK_KP_8, kScanUp},
    {SDLK_PAGEUP, SDLK_KP_9, kScanPageUp}, {SDLK_LEFT, SDLK_KP_4, kScanLeft},
    {SDLK_RIGHT, SDLK_KP_6, kScanRight},   {SDLK_END, SDLK_KP_1, kScanEnd},
    {SDLK_DOWN, SDLK_KP_2, kScanDown},     {SDLK_PAGEDOWN, SDLK_KP_3, kScanPageDown},
    {SDLK_INSERT, SDLK_KP_0, kScanInsert}, {SDLK_DELETE, SDLK_KP_PERIOD, kScanDelete},
};

}  // namespace

std::vector<std::uint8_t> KeyDownBytes(SDL_Keycode key, std::uint16_t modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {kEnter};
    case SDLK_BACKSPACE:
      return {kBackspace};
    case SDLK_TAB:
      return {kTab};
    case SDLK_ESCAPE:
      return {kEscape};
    default:
      break;
  }
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & (KMOD_ALT | KMOD_MODE)) != 0;  // Ctrl+Alt is AltGr on many layouts
  // Ctrl+C gives kCtrlA + 2, which is 3. With Alt held as well the letter is left to the text
  // event.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z)
    return {static_cast<std::uint8_t>(kCtrlA + key - SDLK_a)};
  // With Num Lock on, the keypad digits come as text and must not act as cursor keys too.
  const bool numLock = (modifiers & KMOD_NUM) != 0;
  for (const ExtendedKey& extended : kExtendedKeys) {
    if (key == extended.key || (!numLock && key == extended.keypadKey))
      return {kExtendedKey, extended.scanCode};
  }
  return {};
}

std::vector<std::uint8_t> TextInputBytes(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && following == 0) continue;  // a stray continuation byte
    // The mask strips the length bits of the lead byte: for C3 A9 it leaves 3, and the loop makes
    // (3 << 6) | 29 hex = E9, the letter é.
    char32_t c = lead & (0x7Fu >> following);
    std::size_t taken = 0;
    // Stops in front of a byte that does not continue the character, so a truncated one is dropped
    // and the next is still read from its own lead byte.
    while (taken < following && i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3Fu);
      ++taken;
    }
    if (taken < following) continue;
    const int byte = Cp437FromUnicode(c);
    // A 0 is dropped too, since it would read as the start of an extended key.
    if (byte > 0) bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  return bytes;
}
