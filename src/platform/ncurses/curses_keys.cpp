/*
 * Sorts what the terminal delivers into key codes, looked up by FunctionKey, and characters,
 * converted to code page 437. An empty result means there is nothing to pass on.
 */
#include "platform/ncurses/curses_keys.h"

#include <curses.h>

#include "data/cp437.h"
#include "data/key_codes.h"

namespace {

constexpr std::uint8_t kDelete = 127;

struct ScanCode {
  int key;
  std::uint8_t scan;
};

constexpr ScanCode kScanCodes[] = {
    {KEY_HOME, kScanHome},   {KEY_UP, kScanUp},     {KEY_PPAGE, kScanPageUp}, {KEY_LEFT, kScanLeft},
    {KEY_RIGHT, kScanRight}, {KEY_END, kScanEnd},   {KEY_DOWN, kScanDown},    {KEY_NPAGE, kScanPageDown},
    {KEY_IC, kScanInsert},   {KEY_DC, kScanDelete}, {KEY_F(11), kScanF11},    {KEY_F(12), kScanF12},
};

std::vector<std::uint8_t> FunctionKey(wint_t key) {
  const int code = static_cast<int>(key);
  if (code == KEY_ENTER) return {kEnter};
  if (code == KEY_BACKSPACE) return {kBackspace};
  // F1 to F10 have consecutive scan codes, so F3 is kScanF1 + 2; F11 and F12 need the table.
  if (code >= KEY_F(1) && code <= KEY_F(10))
    return {kExtendedKey, static_cast<std::uint8_t>(kScanF1 + code - KEY_F(1))};
  for (const auto& entry : kScanCodes) {
    if (entry.key == code) return {kExtendedKey, entry.scan};
  }
  return {};
}

}  // namespace

std::vector<std::uint8_t> KeyBytes(int status, wint_t key) {
  if (status == KEY_CODE_YES) return FunctionKey(key);
  // A 0 character is dropped, as it would read as the start of an extended key.
  if (status != OK || key == 0) return {};
  if (key == '\n' || key == '\r') return {kEnter};
  // Terminals differ in which of the two their backspace key sends. Tested before the control
  // characters below, which pass unconverted.
  if (key == kDelete || key == kBackspace) return {kBackspace};
  if (key < ' ') return {static_cast<std::uint8_t>(key)};
  const int byte = Cp437FromUnicode(static_cast<char32_t>(key));
  if (byte < 0) return {};
  return {static_cast<std::uint8_t>(byte)};
}
