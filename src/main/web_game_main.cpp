// The game on its web page: the native program's sequence, its end shown on the page, and the game in play
// kept at every round's end for the page's next visit.
#include <exception>
#include <string>

#include "data/halt.h"
#include "flow/play_game.h"
#include "flow/resume_point.h"
#include "platform/web/web_computer_pace.h"
#include "platform/web/web_host.h"
#include "platform/web/web_play_directory.h"
#include "platform/web/web_program_end.h"
#include "platform/web/web_resume_offer.h"
#include "players/computer_players.h"
#include "screen/graphics/host.h"

int main() {
  EnterPlayDirectory();
  const auto host = MakeWebHost();
  UseHost(host.get());
  ComputerPlayers computerPlayers;
  UseAnswerer(&computerPlayers);
  FollowComputerPace(SetComputerPace);
  try {
    // A closed tab loses no more than the round in play: the game is kept at the end of every round, in
    // a resume point of the tab's own.
    UseResumePointFile(ClaimResumePointFile());
    const auto kept = KeptResumePoint();
    if (kept && OfferResume(kept->gameName, kept->players, kept->nextRound)) {
      ResumeGame(KeepResumePoint);
    } else {
      PlayGame(KeepResumePoint);
    }
    ShowProgramEnd("The game has ended.");
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    ShowProgramEnd(halt.report.empty() ? "The game has ended." : halt.report);
  } catch (const std::exception& error) {
    RunExitHandler();
    ShowProgramEnd(std::string("The game stopped: ") + error.what());
  }
  return 0;
}
