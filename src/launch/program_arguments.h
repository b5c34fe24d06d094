#pragma once
// The command line of both programs: --help, --version, and nothing else.

#include <optional>
#include <string_view>

enum class ArgumentsAction { run, help, version, refuse };

// What the arguments behind the program's name ask for; more than one argument is refused.
ArgumentsAction ReadArguments(int argc, const char* const* argv);

struct ProgramAbout {
  std::string_view name;                   // the installed name, for instance "propertygame"
  std::string_view help;                   // the text behind the usage line of --help
  std::string_view installedPlace = {};    // the help's last paragraph in an installed copy: where it plays
  std::string_view uninstalledPlace = {};  // the same for a copy run from its build folder
};

// Prints the help or the version on standard output, or the usage on standard error for anything
// else; returns the exit code then (0, or 2 for a refused argument). Returns nothing when the
// program is to run. The help of an installed copy ends with installedPlace, of another with
// uninstalledPlace.
std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about,
                                   bool installed);

// The same for this copy, installed when the delivered STREETS.DAT lies beside it (DeliveredStreetsFile).
std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about);
