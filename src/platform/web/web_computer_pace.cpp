#include "platform/web/web_computer_pace.h"

#include <emscripten.h>

namespace {

ComputerPaceSetter paceSetter = nullptr;

// Module.computerPace (page/program_api.js): the pace chosen on the page, in per cent of the usual.
EM_JS(int, web_computer_pace, (), { return Module.computerPace(); });

}  // namespace

extern "C" {

// The page's new choice of pace, in per cent of the usual.
EMSCRIPTEN_KEEPALIVE void WebSetComputerPace(int percent) {
  if (paceSetter != nullptr) paceSetter(static_cast<unsigned>(percent));
}

}  // extern "C"

void FollowComputerPace(ComputerPaceSetter setter) {
  paceSetter = setter;
  setter(static_cast<unsigned>(web_computer_pace()));
}
