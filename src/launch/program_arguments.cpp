/*
 * Sorts the command line into running, printing something, or refusing. ReadArguments classifies
 * the arguments, and AnswerArguments acts on the result: it returns nothing when the program
 * should go on, otherwise it prints and returns the exit code. PrintRefusal walks the arguments
 * again only to find the reason to name. Both passes rely on PaceOf and ActionOf, so they read an
 * argument the same way.
 */
#include "launch/program_arguments.h"

#include <charconv>
#include <cstdio>

#include "launch/play_directory.h"

#ifndef PROGRAM_VERSION
#error "PROGRAM_VERSION is set by the build"
#endif

namespace {

constexpr int kUsageError = 2;
constexpr std::string_view kPaceOption = "--computer-pace=";
constexpr unsigned kMostPace = 100;

void PrintUsage(std::FILE* to, const ProgramAbout& about) {
  // A string_view need not end in a null character, so its length is passed as the precision,
  // which printf expects as an int.
  std::fprintf(to, "Usage: %.*s %s[--help | --version]\n", static_cast<int>(about.name.size()),
               about.name.data(), about.takesComputerPace ? "[--computer-pace=PERCENT] " : "");
}

// The per cent of --computer-pace=PERCENT; nothing when the argument is another or its number is not one
// from 0 to 100.
std::optional<unsigned> PaceOf(std::string_view argument) {
  if (!argument.starts_with(kPaceOption)) return std::nullopt;
  const std::string_view digits = argument.substr(kPaceOption.size());
  unsigned percent = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), percent);
  // from_chars stops at the first character that is no digit, so 50x yields 50 with end short of
  // the text's end, and is refused. A number too big for unsigned sets error, while 101 parses and
  // fails against kMostPace.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || percent > kMostPace)
    return std::nullopt;
  return percent;
}

ArgumentsAction ActionOf(std::string_view argument) {
  if (argument == "--help" || argument == "-h") return ArgumentsAction::help;
  if (argument == "--version") return ArgumentsAction::version;
  return ArgumentsAction::refuse;
}

// Why the arguments are refused: a pace that is no per cent, an argument unknown, or too many of them.
void PrintRefusal(int argc, const char* const* argv, const ProgramAbout& about) {
  const auto name = static_cast<int>(about.name.size());
  // Judges one argument by itself, not the combination: --help with --version passes for both and
  // ends as too many arguments.
  const auto accepted = [&about](std::string_view argument) {
    return (about.takesComputerPace && PaceOf(argument)) || ActionOf(argument) != ArgumentsAction::refuse;
  };
  // A bad pace is looked for first, so --computer-pace=200 is answered with the allowed range and
  // not as an unknown argument.
  for (int i = 1; i < argc && about.takesComputerPace; ++i) {
    if (std::string_view(argv[i]).starts_with(kPaceOption) && !PaceOf(argv[i])) {
      // One character less than the option's length leaves out its equals sign.
      std::fprintf(stderr, "%.*s: %.*s takes a whole per cent from 0 to %u: '%s'\n", name, about.name.data(),
                   static_cast<int>(kPaceOption.size() - 1), kPaceOption.data(), kMostPace, argv[i]);
      return;
    }
  }
  // Without the pace option, more than one argument is too many whatever they say, so an unknown
  // one is named only when it stands alone.
  for (int i = 1; i < argc && (argc == 2 || about.takesComputerPace); ++i) {
    if (!accepted(argv[i])) {
      std::fprintf(stderr, "%.*s: unknown argument '%s'\n", name, about.name.data(), argv[i]);
      return;
    }
  }
  std::fprintf(stderr, "%.*s: too many arguments\n", name, about.name.data());
}

}  // namespace

// Without arguments the loop does not run, and the default action, run, is returned.
Arguments ReadArguments(int argc, const char* const* argv, bool takesComputerPace) {
  Arguments read;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::optional<unsigned> pace = takesComputerPace ? PaceOf(argument) : std::nullopt;
    // A pace is taken once; a second one falls through to the refusal. With --computer-pace=50
    // --help the pace is taken, but argc is 3, so --help is not read as a lone argument and the
    // whole line is refused.
    if (pace && !read.computerPace && read.action == ArgumentsAction::run) {
      read.computerPace = pace;
    } else if (argc == 2) {
      read.action = ActionOf(argument);
    } else {
      return {ArgumentsAction::refuse, std::nullopt};
    }
  }
  return read;
}

ArgumentsAction ReadArguments(int argc, const char* const* argv) {
  return ReadArguments(argc, argv, false).action;
}

std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about) {
  return AnswerArguments(argc, argv, about, !DeliveredStreetsFile().empty());
}

std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about,
                                   bool installed) {
  const auto name = static_cast<int>(about.name.size());
  switch (ReadArguments(argc, argv, about.takesComputerPace).action) {
    case ArgumentsAction::run:
      return std::nullopt;
    case ArgumentsAction::help:
      PrintUsage(stdout, about);
      std::printf("%.*s", static_cast<int>(about.help.size()), about.help.data());
      if (const std::string_view place = installed ? about.installedPlace : about.uninstalledPlace;
          !place.empty()) {
        std::printf("\n%.*s", static_cast<int>(place.size()), place.data());
      }
      return 0;
    case ArgumentsAction::version:
      std::printf(
          "%.*s %s\n"
          "Copyright (C) 2026 The propertygame developers\n"
          "License GPL-2.0-or-later: GNU GPL version 2 or later <https://www.gnu.org/licenses/>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n",
          name, about.name.data(), PROGRAM_VERSION);
      return 0;
    case ArgumentsAction::refuse:
      // Leaves the switch for the refusal below, where the reason comes before the usage, both on
      // standard error.
      break;
  }
  PrintRefusal(argc, argv, about);
  PrintUsage(stderr, about);
  return kUsageError;
}
