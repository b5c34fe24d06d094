/*
 * Passes the resume point's file name and the resume offer between program and page. Both calls
 * suspend the program until the page's promise resolves, and text for the page is converted from
 * code page 437 to UTF-8 first.
 */
#include "platform/web/web_resume_offer.h"

#include <emscripten.h>

#include <array>

#include "data/cp437.h"

namespace {

// The Module entries are page/program_api.js's. The file's name is short ("RESUME." and the tab's id).
EM_ASYNC_JS(void, web_claim_resume_point, (char* name, int size),
            { stringToUTF8(await Module.claimResumePoint(), name, size); });
EM_ASYNC_JS(int, web_offer_resume, (const char* gameName, const char* players, int nextRound), {
  return await Module.offerResume(UTF8ToString(gameName), UTF8ToString(players).split('\n'), nextRound) ? 1
                                                                                                        : 0;
});

}  // namespace

std::string ClaimResumePointFile() {
  // stringToUTF8 writes at most 64 bytes, the closing NUL included, so a longer name would be cut.
  std::array<char, 64> name{};
  web_claim_resume_point(name.data(), static_cast<int>(name.size()));
  return name.data();
}

bool OfferResume(const std::string& gameName, const std::vector<std::string>& players, int nextRound) {
  std::string names;
  // The newline goes between names, not after the last: Ann and Bob become "Ann\nBob", which the
  // page splits into two players.
  for (const std::string& player : players) names += (names.empty() ? "" : "\n") + Cp437ToUtf8(player);
  return web_offer_resume(Cp437ToUtf8(gameName).c_str(), names.c_str(), nextRound) != 0;
}
