#include "platform/web/web_keys.h"

#include "data/cp437.h"

namespace {

struct NamedKey {
  std::string_view key;
  std::vector<std::uint8_t> bytes;
};

// KeyboardEvent.key names of the keys that type no character. The keypad's keys have these names with
// Num Lock off and their characters with it on.
const NamedKey kNamedKeys[] = {
    {"Enter", {13}},         {"Backspace", {8}},   {"Tab", {9}},           {"Escape", {27}},
    {"F1", {0, 59}},         {"F2", {0, 60}},      {"F3", {0, 61}},        {"F4", {0, 62}},
    {"F5", {0, 63}},         {"F6", {0, 64}},      {"F7", {0, 65}},        {"F8", {0, 66}},
    {"F9", {0, 67}},         {"F10", {0, 68}},     {"F11", {0, 133}},      {"F12", {0, 134}},
    {"Home", {0, 71}},       {"ArrowUp", {0, 72}}, {"PageUp", {0, 73}},    {"ArrowLeft", {0, 75}},
    {"ArrowRight", {0, 77}}, {"End", {0, 79}},     {"ArrowDown", {0, 80}}, {"PageDown", {0, 81}},
    {"Insert", {0, 82}},     {"Delete", {0, 83}},
};

// The one character of a key name that types one, or 0 ("Shift", "Dead", "Unidentified" type none).
char32_t TypedCharacter(std::string_view key) {
  if (key.empty()) return 0;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || key.size() != length) return 0;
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
    if (letter >= 0) down.bytes = {static_cast<std::uint8_t>(letter + 1)};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.key) {
      if (down.bytes.empty()) down.bytes = named.bytes;
      down.preventDefault = !shortcut;
      return down;
    }
  }
  if (ctrl) return down;
  const char32_t typed = TypedCharacter(key);
  const int byte = typed == 0 ? -1 : Cp437FromUnicode(typed);
  if (byte > 0) {
    down.bytes = {static_cast<std::uint8_t>(byte)};
    down.preventDefault = true;
  }
  return down;
}

int PageVerdict(const WebKeyVerdict& down) {
  return (down.preventDefault ? 1 : 0) | static_cast<int>(down.action) << 1;
}
