#pragma once
// Browser keydown events (KeyboardEvent key, code and modifiers) as the bytes ReadKey returns on a PC.
// Pure functions, shared by the pages of the game and of the editor and tested natively.

#include <cstdint>
#include <string_view>
#include <vector>

// The modifier bits the page passes with each event.
enum WebKeyModifier : unsigned {
  kWebShift = 1,
  kWebCtrl = 2,
  kWebAlt = 4,
  kWebMeta = 8,
  kWebAltGraph = 16,
  kWebRepeat = 32,  // the event is the key's auto-repeat
};

// What the page does itself instead of passing the key on.
enum class WebKeyAction { kNone, kScreenshot, kFullscreen };

struct WebKeyVerdict {
  std::vector<std::uint8_t> bytes;  // for the program's key queue
  bool preventDefault = false;      // the key does nothing else in the page
  WebKeyAction action = WebKeyAction::kNone;
};

// A typed character is its code page 437 byte (dropped where the code page has none); Enter 13,
// Backspace 8, Tab 9, Escape 27, Ctrl+A..Z 1..26; function and cursor keys 0 and the scan code.
// PrintScreen and Alt+Enter are the page's own. Keys held with Ctrl or Cmd keep their browser meaning.
WebKeyVerdict MapWebKeyDown(std::string_view key, std::string_view code, unsigned modifiers);

// MapWebKeyDown's verdict for the page: bit 0 prevent the default, bits 1-2 the WebKeyAction.
int PageVerdict(const WebKeyVerdict& down);
