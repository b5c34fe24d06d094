// The game program: start-up, the setup menu, rounds until the game ends, shutdown.
#include <cstdio>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "screen/graphics/host.h"
#include "screen/sdl/sdl_host.h"

int main() {
  const auto host = MakeSdlHost();
  UseHost(host.get());
  try {
    StartUp();
    SetupMenu();
    do {
      PlayRound();
    } while (!gs.quitRequested);
    ShutDown();
    return 0;
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    std::fflush(stdout);
    return halt.code;
  }
}
