#pragma once
// The keys typed on the page, queued for the program. The page's keydown listener (page_keys.js) passes
// every event to the exported WebKeyDown; a wait for a key sleeps on a promise that the next key
// resolves, so that waiting costs no CPU. Shared by the pages of the game and of the editor.

#include <cstdint>

bool WebKeyWaiting();
// The next key byte; only while WebKeyWaiting().
std::uint8_t TakeWebKey();
// Gives the browser back its loop until a key is queued, or until the timeout (milliseconds, negative:
// none) has passed. True when a key is waiting.
bool WaitForWebKey(double timeoutMs);

extern "C" {
// A keydown event (KeyboardEvent key and code as UTF-8, the WebKeyModifier bits); returns PageVerdict.
int WebKeyDown(const char* key, const char* code, int modifiers);
}
