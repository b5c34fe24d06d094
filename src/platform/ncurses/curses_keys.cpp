/*
 * Translates one get_wch result into PC key bytes, with key codes going through a table and
 * characters through code page 437. An empty result means the key is ignored, and the host then
 * reads on.
 */
#include "platform/ncurses/curses_keys.h"

#include <curses.h>

#include "data/cp437.h"

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kDelete = 127;

struct ScanCode {
  int key;
  std::uint8_t scan;
};

constexpr ScanCode kScanCodes[] = {
    {KEY_HOME, 71}, {KEY_UP, 72},    {KEY_PPAGE, 73}, {KEY_LEFT, 75}, {KEY_RIGHT, 77},  {KEY_END, 79},
    {KEY_DOWN, 80}, {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},   {KEY_F(11), 133}, {KEY_F(12), 134},
};

std::vector<std::uint8_t> FunctionKey(wint_t key) {
  const int code = static_cast<int>(key);
  if (code == KEY_ENTER) return {kEnter};
  if (code == KEY_BACKSPACE) return {kBackspace};
  // F1 to F10 have consecutive scan codes, so F3 gives 59 + 2 = 61; F11 and F12 lie outside that
  // run and stand in the table.
  if (code >= KEY_F(1) && code <= KEY_F(10)) return {0, static_cast<std::uint8_t>(59 + code - KEY_F(1))};
  for (const auto& entry : kScanCodes) {
    if (entry.key == code) return {0, entry.scan};
  }
  return {};
}

}  // namespace

std::vector<std::uint8_t> KeyBytes(int status, wint_t key) {
  if (status == KEY_CODE_YES) return FunctionKey(key);
  if (status != OK || key == 0) return {};
  if (key == '\n' || key == '\r') return {kEnter};
  // Terminals differ in whether the Backspace key sends 127 or 8; both become 8.
  if (key == kDelete || key == kBackspace) return {kBackspace};
  // Control characters pass unchanged: Ctrl+A is 1, Escape 27.
  if (key < ' ') return {static_cast<std::uint8_t>(key)};
  const int byte = Cp437FromUnicode(static_cast<char32_t>(key));
  if (byte < 0) return {};
  return {static_cast<std::uint8_t>(byte)};
}
