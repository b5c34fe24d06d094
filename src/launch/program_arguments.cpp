#include "launch/program_arguments.h"

#include <cstdio>

#include "launch/play_directory.h"

#ifndef PROGRAM_VERSION
#error "PROGRAM_VERSION is set by the build"
#endif

namespace {

constexpr int kUsageError = 2;

void PrintUsage(std::FILE* to, std::string_view name) {
  std::fprintf(to, "Usage: %.*s [--help | --version]\n", static_cast<int>(name.size()), name.data());
}

}  // namespace

ArgumentsAction ReadArguments(int argc, const char* const* argv) {
  if (argc <= 1) return ArgumentsAction::run;
  if (argc > 2) return ArgumentsAction::refuse;
  const std::string_view argument = argv[1];
  if (argument == "--help" || argument == "-h") return ArgumentsAction::help;
  if (argument == "--version") return ArgumentsAction::version;
  return ArgumentsAction::refuse;
}

std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about) {
  return AnswerArguments(argc, argv, about, !DeliveredStreetsFile().empty());
}

std::optional<int> AnswerArguments(int argc, const char* const* argv, const ProgramAbout& about,
                                   bool installed) {
  const auto name = static_cast<int>(about.name.size());
  switch (ReadArguments(argc, argv)) {
    case ArgumentsAction::run:
      return std::nullopt;
    case ArgumentsAction::help:
      PrintUsage(stdout, about.name);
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
      break;
  }
  if (argc > 2) {
    std::fprintf(stderr, "%.*s: too many arguments\n", name, about.name.data());
  } else {
    std::fprintf(stderr, "%.*s: unknown argument '%s'\n", name, about.name.data(), argv[1]);
  }
  PrintUsage(stderr, about.name);
  return kUsageError;
}
