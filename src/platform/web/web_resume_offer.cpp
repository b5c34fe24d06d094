/*
 * Asks the page whether to resume a game, suspending the program until the page's promise settles
 * with the choice.
 */
#include "platform/web/web_resume_offer.h"

#include <emscripten.h>

namespace {

EM_ASYNC_JS(int, web_offer_resume, (const char* gameName, int nextRound),
            { return await Module.offerResume(UTF8ToString(gameName), nextRound) ? 1 : 0; });

}  // namespace

bool OfferResume(const std::string& gameName, int nextRound) {
  return web_offer_resume(gameName.c_str(), nextRound) != 0;
}
