// The game on its web page: the native program's sequence, its end shown on the page.
#include <exception>
#include <string>

#include "data/halt.h"
#include "flow/play_game.h"
#include "platform/web/web_host.h"
#include "platform/web/web_play_directory.h"
#include "platform/web/web_program_end.h"
#include "players/computer_players.h"
#include "screen/graphics/host.h"

int main() {
  EnterPlayDirectory();
  const auto host = MakeWebHost();
  UseHost(host.get());
  ComputerPlayers computerPlayers;
  UseAnswerer(&computerPlayers);
  try {
    PlayGame();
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
