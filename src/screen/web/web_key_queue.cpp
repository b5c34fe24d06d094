/*
 * Queues the key bytes that the page delivers and lets the program wait for them. WebKeyDown adds
 * bytes and wakes the wait, WaitForWebKey suspends until then or until the time is up, and
 * TakeWebKey removes the oldest byte.
 */
#include "screen/web/web_key_queue.h"

#include <emscripten.h>

#include <deque>

#include "screen/web/web_keys.h"

namespace {

std::deque<std::uint8_t> keys;

// The promise of a wait lives in Module.keyWaiter; a key or the timer settles it once.
EM_ASYNC_JS(int, web_key_event, (double timeoutMs), {
  return await new Promise(resolve = > {
    let timer = null;
    Module.keyWaiter = () = > {
      Module.keyWaiter = null;
      if (timer != = null) clearTimeout(timer);
      resolve(1);
    };
    if (timeoutMs >= 0) {
      // Dropping the waiter here keeps a later key from calling into a wait that has ended. A
      // negative timeout sets no timer and waits for a key alone.
      timer = setTimeout(() = >
                              {
                                Module.keyWaiter = null;
                                resolve(0);
                              },
                         timeoutMs);
    }
  });
});

EM_JS(void, web_wake_key_wait, (), {
  if (Module.keyWaiter) Module.keyWaiter();
});

}  // namespace

bool WebKeyWaiting() {
  return !keys.empty();
}

std::uint8_t TakeWebKey() {
  // The queue must not be empty: check WebKeyWaiting or WaitForWebKey first.
  const std::uint8_t key = keys.front();
  keys.pop_front();
  return key;
}

bool WaitForWebKey(double timeoutMs) {
  if (keys.empty()) web_key_event(timeoutMs);
  return !keys.empty();
}

EMSCRIPTEN_KEEPALIVE int WebKeyDown(const char* key, const char* code, int modifiers) {
  const WebKeyVerdict down = MapWebKeyDown(key, code, static_cast<unsigned>(modifiers));
  // One key may give several bytes, queued in order before the wake so that the waiter finds them.
  keys.insert(keys.end(), down.bytes.begin(), down.bytes.end());
  if (!down.bytes.empty()) web_wake_key_wait();
  return PageVerdict(down);
}
