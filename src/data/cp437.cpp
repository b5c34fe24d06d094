/*
 * Turns each CP437 byte into one to three UTF-8 bytes by way of its code point.
 */
#include "data/cp437.h"

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string text;
  for (const char byte : cp437) {
    // The cast matters where char is signed: bytes from 0x80 up would index before the table.
    const char32_t c = byte == 0 ? U' ' : kCp437ToUnicode[static_cast<std::uint8_t>(byte)];
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}
