// The game program: start-up, the setup menu, rounds until the game ends, shutdown.
#include <cstdio>

#include "data/halt.h"
#include "flow/play_game.h"
#include "launch/play_directory.h"
#include "launch/program_arguments.h"
#include "platform/sdl/sdl_host.h"
#include "players/computer_players.h"
#include "screen/graphics/host.h"

namespace {

// The values go by position: name, help, the place text for an installed copy, the one for a build
// folder, and takesComputerPace. The closing true enables the pace option in the parser and in the
// usage line.
constexpr ProgramAbout kAbout = {
    "propertygame",
    "A property-trading board game for one to six players at one keyboard, in a window.\n"
    "A player whose name begins with \"[\" (for instance [Max]) is played by the\n"
    "computer, so that one person can play alone; a game of computer players only\n"
    "plays itself.\n"
    "\n"
    "  --computer-pace=PERCENT  the computer players' pauses in per cent of the usual\n"
    "                           ones, 0 to 100: 50 plays them twice as fast, 0 without\n"
    "                           their pauses\n"
    "  -h, --help               show this help and exit\n"
    "  --version                show the version and the licence and exit\n",
    "It plays in the current directory when that holds STREETS.DAT; otherwise in\n"
    "$XDG_DATA_HOME/propertygame (by default ~/.local/share/propertygame), which gets the\n"
    "delivered STREETS.DAT on first start. Saved games and screenshots go there too.\n",
    "This copy is not installed (no delivered STREETS.DAT lies beside it, as in its build\n"
    "folder): it plays in the current directory, which must hold STREETS.DAT. Saved games\n"
    "and screenshots go there too.\n",
    true};

}  // namespace

int main(int argc, char** argv) {
  // Answered before a host is made or a directory created, so --help and --version leave nothing
  // behind.
  if (const auto code = AnswerArguments(argc, argv, kAbout)) return *code;
  // AnswerArguments hands back only an exit code, so the arguments are read again. Getting here
  // means they were accepted, so a pace present is within 0 to 100.
  if (const auto pace = ReadArguments(argc, argv, kAbout.takesComputerPace).computerPace)
    SetComputerPace(*pace);
  // The host and the computer players are registered by pointer, so both live outside the try
  // block and still exist when the catch block runs the exit handler.
  const auto host = MakeSdlHost();
  UseHost(host.get());
  ComputerPlayers computerPlayers;
  UseAnswerer(&computerPlayers);
  try {
    // Must come before PlayGame, because STREETS.DAT and saved games are found through the current
    // directory.
    EnterPlayDirectory(ChoosePlayDirectory(GatherPlayDirectoryFacts()));
    PlayGame();
    return 0;
  } catch (const ProgramHalt& halt) {
    // The exit handler runs before the report is printed; an empty report ends the program
    // silently.
    RunExitHandler();
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    std::fflush(stdout);
    return halt.code;
  }
}
