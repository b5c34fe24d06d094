#pragma once
// The command line of both programs: --help, --version, and for the game the pace of the computer players.

#include <optional>
#include <string_view>

enum class ArgumentsAction { run, help, version, refuse };

// What the arguments behind the program's name ask for. --help and --version stand alone; a program that
// takes the computer's pace also runs with --computer-pace=PERCENT, once, PERCENT a whole number from 0 to
// 100. Anything else is refused.
struct Arguments {
  ArgumentsAction action = ArgumentsAction::run;
  std::optional<unsigned> computerPace;  // in per cent of the computer players' usual pauses
};
Arguments ReadArguments(int argc, const char* const* argv, bool takesComputerPace);
ArgumentsAction ReadArguments(int argc, const char* const* argv);

struct ProgramAbout {
  std::string_view name;                   // the installed name, for instance "propertygame"
  std::string_view help;                   // the text behind the usage line of --help
  std::string_view installedPlace = {};    // the help's last paragraph in an installed copy: where it plays
  std::string_view uninstalledPlace = {};  // the same for a copy run from its build folder
  bool takesComputerPace = false;          // the program plays computer players: --computer-pace
};

// Prints the help or the version on standard output, or the usage on standard error for anything
// else; returns the exit code then (0, or 2 for a refused argument). Returns nothing when the
// program is to run. The help of an installed copy ends with installedPlace, of another with
// uninstalledPlace.
std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about,
                                   bool installed);

// The same for this copy, installed when the delivered STREETS.DAT lies beside it (DeliveredStreetsFile).
std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about);
