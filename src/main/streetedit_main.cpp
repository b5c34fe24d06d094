// The street editor program: the editor on the terminal through ncurses.
#include <clocale>
#include <cstdio>
#include <string>

#include "data/halt.h"
#include "editor/street_editor.h"
#include "screen/text/ncurses_host.h"

namespace {

NcursesHost terminal;

void CloseTerminal() {
  terminal.Close();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  std::string reason;
  if (!terminal.Open(reason)) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  UseTextHost(&terminal);
  exitHandler = CloseTerminal;
  try {
    StreetEditor();
    RunExitHandler();
    return 0;
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    return halt.code;
  }
}
