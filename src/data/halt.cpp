/*
 * Turns a halt into a thrown ProgramHalt, and clears the exit handler before calling it so that a
 * nested run finds none.
 */
#include "data/halt.h"

ExitHandler exitHandler = nullptr;

void RunTimeError(int code, std::string_view place) {
  throw ProgramHalt{code, "Runtime error " + std::to_string(code) + " at " + std::string(place)};
}

void Halt(int code) {
  throw ProgramHalt{code, {}};
}

void RunExitHandler() {
  ExitHandler handler = exitHandler;
  exitHandler = nullptr;
  if (handler != nullptr) handler();
}
