/*
 * Turns one browser keydown into key bytes, a choice of whether the browser's default is
 * suppressed, and an action for the page. MapWebKeyDown tests the page's own keys first, then Ctrl
 * with a letter, then the named keys, and last a typed character, so the order of its tests
 * decides which meaning wins. It keeps no state between events, and PageVerdict packs everything
 * but the bytes into one int.
 */
#include "platform/web/web_keys.h"

#include "data/cp437.h"
#include "data/key_codes.h"

namespace {

struct NamedKey {
  std::string_view key;
  std::vector<std::uint8_t> bytes;
};

// KeyboardEvent.key names of the keys that type no character. The keypad's keys have these names with
// Num Lock off and their characters with it on.
const NamedKey kNamedKeys[] = {
    {"Enter", {kEnter}},
    {"Backspace", {kBackspace}},
    {"Tab", {kTab}},
    {"Escape", {kEscape}},
    {"F1", {kExtendedKey, kScanF1}},
    {"F2", {kExtendedKey, kScanF1 + 1}},
    {"F3", {kExtendedKey, kScanF1 + 2}},
    {"F4", {kExtendedKey, kScanF1 + 3}},
    {"F5", {kExtendedKey, kScanF1 + 4}},
    {"F6", {kExtendedKey, kScanF1 + 5}},
    {"F7", {kExtendedKey, kScanF1 + 6}},
    {"F8", {kExtendedKey, kScanF1 + 7}},
    {"F9", {kExtendedKey, kScanF1 + 8}},
    {"F10", {kExtendedKey, kScanF1 + 9}},
    {"F11", {kExtendedKey, kScanF11}},
    {"F12", {kExtendedKey, kScanF12}},
    {"Home", {kExtendedKey, kScanHome}},
    {"ArrowUp", {kExtendedKey, kScanUp}},
    {"PageUp", {kExtendedKey, kScanPageUp}},
    {"ArrowLeft", {kExtendedKey, kScanLeft}},
    {"ArrowRight", {kExtendedKey, kScanRight}},
    {"End", {kExtendedKey, kScanEnd}},
    {"ArrowDown", {kExtendedKey, kScanDown}},
    {"PageDown", {kExtendedKey, kScanPageDown}},
    {"Insert", {kExtendedKey, kScanInsert}},
    {"Delete", {kExtendedKey, kScanDelete}},
};

// The one character of a key name that types one, or 0 ("Shift", "Dead", "Unidentified" type none).
char32_t TypedCharacter(std::string_view key) {
  if (key.empty()) return 0;
  const auto lead = static_cast<unsigned char>(key[0]);
  // The UTF-8 lead byte gives the length of the sequence. A continuation byte (0x80 to 0xBF)
  // cannot lead and gives 0.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A name such as "Shift" leads with an ASCII byte, so its length is 1 while its size is 5, and
  // it is rejected here.
  if (length == 0 || key.size() != length) return 0;
  // The mask keeps the lead byte's payload bits. For é (C3 A9) it is 0x7F >> 2 = 0x1F, which
  // leaves 3; the loop then gives 3 << 6 | 0x29 = 0xE9.
  char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(key[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3Fu);
  }
  return c;
}

// The letter of Ctrl+letter: the typed one on a Latin layout, else the key's place on a US keyboard.
int CtrlLetter(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
  }
  // With a Cyrillic layout key is a longer UTF-8 sequence, so the physical place decides: "KeyC"
  // gives 2.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return code[3] - 'A';
  return -1;
}

}  // namespace

WebKeyVerdict MapWebKeyDown(std::string_view key, std::string_view code, unsigned modifiers) {
  const bool altGraph = (modifiers & kWebAltGraph) != 0;
  const bool ctrl = (modifiers & kWebCtrl) != 0 && !altGraph;  // AltGr is Ctrl+Alt on some systems
  const bool alt = (modifiers & kWebAlt) != 0 && !altGraph;
  const bool shortcut = ctrl || (modifiers & kWebMeta) != 0;
  const bool repeat = (modifiers & kWebRepeat) != 0;

  WebKeyVerdict down;
  if (key == "PrintScreen") {
    down.preventDefault = true;
    // A held key repeats the event: the default stays suppressed, but the action is given only for
    // the first press.
    if (!repeat) down.action = WebKeyAction::kScreenshot;
    return down;
  }
  if (key == "Enter" && alt) {
    down.preventDefault = true;
    if (!repeat) down.action = WebKeyAction::kFullscreen;
    return down;
  }
  if ((modifiers & kWebMeta) != 0) return down;
  if (ctrl) {
    if (alt) return down;
    const int letter = CtrlLetter(key, code);
    // Ctrl+C is letter 2 and so byte 3. preventDefault stays false, so the browser still acts on
    // the key.
    if (letter >= 0) down.bytes = {static_cast<std::uint8_t>(kCtrlA + letter)};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.key) {
      // Bytes already set by a Ctrl letter take precedence over the named key's.
      if (down.bytes.empty()) down.bytes = named.bytes;
      down.preventDefault = !shortcut;
      return down;
    }
  }
  // Without this return, a character typed with Ctrl would be queued as plain text and its browser
  // shortcut suppressed.
  if (ctrl) return down;
  const char32_t typed = TypedCharacter(key);
  const int byte = typed == 0 ? -1 : Cp437FromUnicode(typed);
  // Byte 0 is excluded as well as -1, since a 0 in the queue starts an extended key.
  if (byte > 0) {
    down.bytes = {static_cast<std::uint8_t>(byte)};
    down.preventDefault = true;
  }
  return down;
}

int PageVerdict(const WebKeyVerdict& down) {
  // PrintScreen gives 1 | 1 << 1 = 3, Alt+Enter 1 | 2 << 1 = 5, and an ordinary typed character 1.
  return (down.preventDefault ? 1 : 0) | static_cast<int>(down.action) << 1;
}
