/*
 * Queues key bytes between the page's keydown events and the program's reads. WebKeyDown appends
 * what MapWebKeyDown returns and wakes a sleeping WaitForWebKey; TakeWebKey then removes one byte
 * at a time from the front, in typing order.
 */
#include "platform/web/web_key_queue.h"

#include <emscripten.h>

#include <deque>

#include "platform/web/web_keys.h"

namespace {

std::deque<std::uint8_t> keys;

// Module.waitForKey and Module.wakeKeyWait are in page/program_api.js.
EM_ASYNC_JS(int, web_key_event, (double timeoutMs), { return await Module.waitForKey(timeoutMs); });
EM_JS(void, web_wake_key_wait, (), { Module.wakeKeyWait(); });

}  // namespace

bool WebKeyWaiting() {
  return !keys.empty();
}

std::uint8_t TakeWebKey() {
  const std::uint8_t key = keys.front();
  keys.pop_front();
  return key;
}

bool WaitForWebKey(double timeoutMs) {
  // A key already queued returns without a sleep. The queue is tested again afterwards because a
  // timeout ends the sleep too.
  if (keys.empty()) web_key_event(timeoutMs);
  return !keys.empty();
}

EMSCRIPTEN_KEEPALIVE int WebKeyDown(const char* key, const char* code, int modifiers) {
  const WebKeyVerdict down = MapWebKeyDown(key, code, static_cast<unsigned>(modifiers));
  keys.insert(keys.end(), down.bytes.begin(), down.bytes.end());
  if (!down.bytes.empty()) web_wake_key_wait();
  return PageVerdict(down);
}
