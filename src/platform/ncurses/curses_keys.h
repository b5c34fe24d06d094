#pragma once
// What a key read from the terminal gives the program: the bytes ReadKey returns on a PC.

#include <cstdint>
#include <cwchar>
#include <vector>

// `status` and `key` as get_wch delivers them: a character (OK) or a key code (KEY_CODE_YES). A character
// becomes its code page 437 byte, a key without a character 0 and its scan code; a character that code page
// 437 lacks, and a key the PC keyboard has no code for, give nothing.
std::vector<std::uint8_t> KeyBytes(int status, wint_t key);
