// The game program: start-up, one key, shutdown.
#include <cstdio>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/startup.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/host.h"
#include "screen/sdl/sdl_host.h"

int main() {
  const auto host = MakeSdlHost();
  UseHost(host.get());
  try {
    StartUp();
    ReadKey();
    ShutDown();
    return 0;
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    std::fflush(stdout);
    return halt.code;
  }
}
