#pragma once
// SDL keyboard events as the bytes ReadKey returns on a PC.

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

// A key pressed: the bytes of keys that type no text (Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl+A..Z
// 1..26; function and cursor keys 0 and the scan code); nothing for keys that come as text or not at all.
std::vector<std::uint8_t> KeyDownBytes(SDL_Keycode key, std::uint16_t modifiers);

// Typed text (UTF-8) as code page 437 bytes; characters the code page lacks are dropped.
std::vector<std::uint8_t> TextInputBytes(std::string_view utf8);
