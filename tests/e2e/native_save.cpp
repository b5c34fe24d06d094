// A saved game written by the native game's own code: a new game set up on the headless host, then saved
// under the game name given, in the current directory (which holds STREETS.DAT):
//   native_save NAME        writes GAMENAME.pty as the game names it
#include <cstdio>
#include <string>

#include "data/halt.h"
#include "flow/save_game.h"
#include "native_new_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: native_save NAME\n");
    return 2;
  }
  HeadlessHost host;
  try {
    StartNativeNewGame(host);
    host.TypeKeys(std::string(argv[1]) + "\r");
    if (!SaveGame()) return 1;
  } catch (const ProgramHalt& halt) {
    std::fprintf(stderr, "%s\n", halt.report.c_str());
    return 1;
  }
  return 0;
}
