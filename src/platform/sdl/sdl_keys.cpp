/*
 * Splits the keyboard between two kinds of SDL event so that no key counts twice. Keys that type
 * no text get their bytes from the key press; printable characters get theirs from the text event,
 * which already reflects the layout and Shift. Both functions return an empty list for input that
 * has no PC byte.
 */
#include "platform/sdl/sdl_keys.h"

#include "data/cp437.h"

namespace {

struct ExtendedKey {
  SDL_Keycode key;
  SDL_Keycode keypadKey;  // the same key on the keypad with Num Lock off, or SDLK_UNKNOWN
  std::uint8_t scanCode;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_F1, SDLK_UNKNOWN, 59},       {SDLK_F2, SDLK_UNKNOWN, 60},    {SDLK_F3, SDLK_UNKNOWN, 61},
    {SDLK_F4, SDLK_UNKNOWN, 62},       {SDLK_F5, SDLK_UNKNOWN, 63},    {SDLK_F6, SDLK_UNKNOWN, 64},
    {SDLK_F7, SDLK_UNKNOWN, 65},       {SDLK_F8, SDLK_UNKNOWN, 66},    {SDLK_F9, SDLK_UNKNOWN, 67},
    {SDLK_F10, SDLK_UNKNOWN, 68},      {SDLK_F11, SDLK_UNKNOWN, 133},  {SDLK_F12, SDLK_UNKNOWN, 134},
    {SDLK_HOME, SDLK_KP_7, 71},        {SDLK_UP, SDLK_KP_8, 72},       {SDLK_PAGEUP, SDLK_KP_9, 73},
    {SDLK_LEFT, SDLK_KP_4, 75},        {SDLK_RIGHT, SDLK_KP_6, 77},    {SDLK_END, SDLK_KP_1, 79},
    {SDLK_DOWN, SDLK_KP_2, 80},        {SDLK_PAGEDOWN, SDLK_KP_3, 81}, {SDLK_INSERT, SDLK_KP_0, 82},
    {SDLK_DELETE, SDLK_KP_PERIOD, 83},
};

}  // namespace

std::vector<std::uint8_t> KeyDownBytes(SDL_Keycode key, std::uint16_t modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {13};
    case SDLK_BACKSPACE:
      return {8};
    case SDLK_TAB:
      return {9};
    case SDLK_ESCAPE:
      return {27};
    default:
      break;
  }
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & (KMOD_ALT | KMOD_MODE)) != 0;  // Ctrl+Alt is AltGr on many layouts
  // The letter's place in the alphabet: Ctrl+C gives 3. With AltGr the press is left alone,
  // because it may type a character that arrives as text.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) return {static_cast<std::uint8_t>(key - SDLK_a + 1)};
  const bool numLock = (modifiers & KMOD_NUM) != 0;
  for (const ExtendedKey& extended : kExtendedKeys) {
    // With Num Lock on, the keypad keys type digits, which come as text, so only the main key
    // matches then.
    if (key == extended.key || (!numLock && key == extended.keypadKey)) return {0, extended.scanCode};
  }
  return {};
}

std::vector<std::uint8_t> TextInputBytes(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    // The lead byte tells how many continuation bytes follow: 0xC3 one, 0xE2 two, 0xF0 three,
    // ASCII none.
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && following == 0) continue;  // a stray continuation byte
    // Strips the length marker from the lead byte. For 0xC3 0xA9 the mask 0x3F leaves 3, and the
    // loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t c = lead & (0x7Fu >> following);
    std::size_t taken = 0;
    while (taken < following && i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3Fu);
      ++taken;
    }
    // A sequence cut short is dropped. The byte that broke it has not been consumed, so it starts
    // the next character.
    if (taken < following) continue;
    const int byte = Cp437FromUnicode(c);
    // Zero is left out as well as failure, because a 0 byte announces a scan code to the reader.
    if (byte > 0) bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  return bytes;
}
