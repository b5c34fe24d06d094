// The street editor on its web page: the native editor on the page's text screen, in the page's play
// directory; its end shown on the page.
#include <exception>
#include <string>

#include "data/halt.h"
#include "editor/editor_state.h"
#include "editor/street_editor.h"
#include "platform/web/web_play_directory.h"
#include "platform/web/web_program_end.h"
#include "platform/webtext/web_text_host.h"

namespace {

// What Q leaves behind, in the page's words.
std::string EndText() {
  return editor.namesChanged
             ? "The street editor has ended. The new names are kept in this browser's STREETS.DAT; "
               "the game shows them from its next start."
             : "The street editor has ended. No name was changed.";
}

}  // namespace

int main() {
  EnterPlayDirectory();
  WebTextHost host;
  UseTextHost(&host);
  try {
    StreetEditor();
    ShowProgramEnd(EndText());
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    ShowProgramEnd(halt.report.empty() ? EndText() : halt.report);
  } catch (const std::exception& error) {
    RunExitHandler();
    ShowProgramEnd(std::string("The street editor stopped: ") + error.what());
  }
  return 0;
}
