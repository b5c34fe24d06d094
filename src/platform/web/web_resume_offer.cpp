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

// The UTF-8 of the characters that the code page 437 bytes show (a NUL as a space).
std::string Utf8Of(const std::string& cp437) {
  std::string text;
  for (const char byte : cp437) {
    const char32_t c = byte == 0 ? U' ' : kCp437ToUnicode[static_cast<unsigned char>(byte)];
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

}  // namespace

std::string ClaimResumePointFile() {
  std::array<char, 64> name{};
  web_claim_resume_point(name.data(), static_cast<int>(name.size()));
  return name.data();
}

bool OfferResume(const std::string& gameName, const std::vector<std::string>& players, int nextRound) {
  std::string names;
  for (const std::string& player : players) names += (names.empty() ? "" : "\n") + Utf8Of(player);
  return web_offer_resume(Utf8Of(gameName).c_str(), names.c_str(), nextRound) != 0;
}
