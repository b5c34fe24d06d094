#pragma once
// Ending the program early. A halt unwinds to the program's main, which runs the exit handler (closing
// graphics or the text screen first), prints the report and exits with the code.

#include <string>
#include <string_view>

struct ProgramHalt {
  int code;
  std::string report;  // printed on standard output after the exit handler; may be empty
};

// "Runtime error N at PLACE", exit code N.
[[noreturn]] void RunTimeError(int code, std::string_view place);
// Ends with the code and no report.
[[noreturn]] void Halt(int code);

using ExitHandler = void (*)();
// The handler in force; the main program runs it once when it ends early.
extern ExitHandler exitHandler;
// Runs the handler in force, if any, after clearing it so that it runs once.
void RunExitHandler();
