/*
 * Strings start-up, setup or resume, the rounds and shut-down together.
 */
#include "flow/play_game.h"

#include "data/game_state.h"
#include "flow/resume_point.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"

namespace {

void PlayRounds(RoundEndHook roundEnded) {
  do {
    PlayRound(roundEnded);
    // PlayRound has already run the hook while the prompt was showing; this second run catches
    // what the answer changed, such as publicCount or quitRequested.
    if (roundEnded != nullptr) roundEnded();
  } while (!gs.quitRequested);
}

}  // namespace

void PlayGame(RoundEndHook roundEnded) {
  StartUp();
  SetupMenu();
  PlayRounds(roundEnded);
  ShutDown();
}

void ResumeGame(RoundEndHook roundEnded) {
  StartUp();
  if (LoadResumePoint()) {
    ShowPlayers();
  } else {
    SetupMenu();
  }
  PlayRounds(roundEnded);
  ShutDown();
}
