#include "flow/play_game.h"

#include "data/game_state.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"

void PlayGame() {
  StartUp();
  SetupMenu();
  do {
    PlayRound();
  } while (!gs.quitRequested);
  ShutDown();
}
