// The street editor program: the editor on the terminal through ncurses.
#include <clocale>
#include <cstdio>
#include <string>

#include "data/halt.h"
#include "editor/street_editor.h"
#include "launch/play_directory.h"
#include "launch/program_arguments.h"
#include "platform/ncurses/ncurses_host.h"

namespace {

// takesComputerPace keeps its default, false, so --computer-pace=50 is refused here as an unknown
// argument.
constexpr ProgramAbout kAbout = {
    "propertygame-streetedit",
    "Renames the streets of propertygame's board, in a terminal of at least 80 x 25.\n"
    "\n"
    "  -h, --help show this help and exit\n"
    "  --version  show the version and the licence and exit\n",
    "It edits STREETS.DAT in the current directory when that holds one; otherwise the one\n"
    "in $XDG_DATA_HOME/propertygame (by default ~/.local/share/propertygame), the game's\n"
    "own play directory, which gets the delivered STREETS.DAT on first start.\n",
    "This copy is not installed (no delivered STREETS.DAT lies beside it, as in its build\n"
    "folder): it edits the STREETS.DAT of the current directory.\n"};

// At namespace scope because the exit handler takes no argument and CloseTerminal has to reach the
// same object that main opened.
NcursesHost terminal;

void CloseTerminal() {
  terminal.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = AnswerArguments(argc, argv, kAbout)) return *code;
  // ncurses takes the character encoding from the locale, so this must come before the terminal is
  // opened.
  std::setlocale(LC_ALL, "");
  try {
    EnterPlayDirectory(ChoosePlayDirectory(GatherPlayDirectoryFacts()));
    std::string reason;
    if (!terminal.Open(reason)) {
      std::fprintf(stderr, "%s\n", reason.c_str());
      return 1;
    }
    UseTextHost(&terminal);
    // Set only once the terminal is open, so a halt while entering the play directory does not
    // lead to CloseTerminal.
    exitHandler = CloseTerminal;
    StreetEditor();
    // A normal end does not pass through the catch block, so the terminal is given back here.
    RunExitHandler();
    return 0;
  } catch (const ProgramHalt& halt) {
    // The terminal is closed first, so that the report lands on the ordinary screen.
    RunExitHandler();
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    return halt.code;
  }
}
