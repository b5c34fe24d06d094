/*
 * Drives the game's own flow calls in order and reports a bad state together with the place where
 * it was seen.
 */
#include "checked_game.h"

#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "fuzz_directory.h"
#include "robust/state_checks.h"

namespace {

void CheckState(const char* place) {
  if (const std::string fault = StateFault(StateCheck::consistent); !fault.empty())
    FuzzFault(std::string(place) + ": " + fault);
}

}  // namespace

void PlayCheckedGame() {
  try {
    StartUp();
    SetupMenu();
    CheckState("after the setup menu");
    // The test comes after the body, so one round is played even if the menu already asked to
    // quit.
    do {
      PlayRound();
      CheckState("after a round");
    } while (!gs.quitRequested);
    ShutDown();
  } catch (const ProgramHalt& halt) {
    FuzzFault("the program stopped with " + std::to_string(halt.code) + ": " + halt.report);
  }
}
