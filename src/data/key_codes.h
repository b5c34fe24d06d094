#pragma once
// The bytes ReadKey returns for keys that type no character, as a PC gives them: every host produces
// these, and the game and the editor read them.

#include <cstdint>

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kEscape = 27;
// Ctrl+A to Ctrl+Z are 1 to 26.
constexpr std::uint8_t kCtrlA = 1;

// A key without a character comes as two bytes: kExtendedKey, then its scan code.
constexpr std::uint8_t kExtendedKey = 0;
// F1 to F10 are kScanF1 to kScanF1 + 9.
constexpr std::uint8_t kScanF1 = 59;
constexpr std::uint8_t kScanF10 = 68;
constexpr std::uint8_t kScanF11 = 133;
constexpr std::uint8_t kScanF12 = 134;
constexpr std::uint8_t kScanHome = 71;
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanPageUp = 73;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanEnd = 79;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanPageDown = 81;
constexpr std::uint8_t kScanInsert = 82;
constexpr std::uint8_t kScanDelete = 83;
