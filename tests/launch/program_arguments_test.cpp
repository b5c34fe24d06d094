/*
 * Checks how a command line is judged and how the program answers it. Argv builds the argument
 * array that main would get, ReadArguments turns it into an action with an optional pace, and
 * AnswerArguments goes further: it prints the help, version or refusal and gives an exit code. An
 * empty result from AnswerArguments means the program should start. The printing tests capture the
 * standard streams around the call, so the expected texts are exact, down to the line ends.
 */
#include "launch/program_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "launch/play_directory.h"

namespace {

// Puts the program's own name first, as main receives it, so one argument gives a count of 2. No
// null pointer closes the array; callers must pass the right count. The pointers lead to string
// literals, which outlive the vector.
std::vector<const char*> Argv(std::initializer_list<const char*> arguments) {
  std::vector<const char*> argv = {"propertygame"};
  argv.insert(argv.end(), arguments);
  return argv;
}

// Options must match in full: "--versions" is refused although it begins with a valid option, and
// an empty argument is refused, not skipped. Two options that are fine alone are refused together.
TEST(ProgramArgumentsTest, AcceptsHelpAndVersionAloneAndRefusesTheRest) {
  struct Case {
    std::vector<const char*> argv;
    ArgumentsAction action;
  };
  const Case cases[] = {
      {Argv({}), ArgumentsAction::run},
      {Argv({"--help"}), ArgumentsAction::help},
      {Argv({"-h"}), ArgumentsAction::help},
      {Argv({"--version"}), ArgumentsAction::version},
      {Argv({"--versions"}), ArgumentsAction::refuse},
      {Argv({"-v"}), ArgumentsAction::refuse},
      {Argv({""}), ArgumentsAction::refuse},
      {Argv({"play"}), ArgumentsAction::refuse},
      {Argv({"--help", "--version"}), ArgumentsAction::refuse},
  };
  for (const Case& c : cases) {
    // The case without arguments holds just the program name, so argv[1] would lie past the
    // vector's end.
    const std::string shown = c.argv.size() > 1 ? c.argv[1] : "(none)";
    EXPECT_EQ(ReadArguments(static_cast<int>(c.argv.size()), c.argv.data()), c.action) << shown;
  }
}

// The pace runs from 0 to 100 with both ends allowed, so 101 is the first value refused.
// 99999999999 does not fit 32 bits and must be refused, not wrapped into range. Trailing letters,
// a sign, a missing number or a second pace also refuse the whole line.
TEST(ProgramArgumentsTest, TheGameTakesTheComputersPaceOnceAndAWholePerCentOnly) {
  struct Case {
    std::vector<const char*> argv;
    ArgumentsAction action;
    // Empty means that no pace was given, which must stay distinct from 0, a legal pace.
    std::optional<unsigned> pace;
  };
  const Case cases[] = {
      {Argv({}), ArgumentsAction::run, std::nullopt},
      {Argv({"--computer-pace=50"}), ArgumentsAction::run, 50},
      {Argv({"--computer-pace=0"}), ArgumentsAction::run, 0},
      {Argv({"--computer-pace=100"}), ArgumentsAction::run, 100},
      {Argv({"--computer-pace=101"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace=-5"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace=5x"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace="}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace=99999999999"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace=20", "--computer-pace=30"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--computer-pace=20", "--help"}), ArgumentsAction::refuse, std::nullopt},
      {Argv({"--help"}), ArgumentsAction::help, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string shown = c.argv.size() > 1 ? c.argv[1] : "(none)";
    const Arguments read = ReadArguments(static_cast<int>(c.argv.size()), c.argv.data(), true);
    EXPECT_EQ(read.action, c.action) << shown;
    // The pace is compared on refusals too: after "--computer-pace=20 --help" the valid 20 must
    // not be left in the result.
    EXPECT_EQ(read.computerPace, c.pace) << shown;
  }
  // The street editor has no computer players to pace.
  const auto paced = Argv({"--computer-pace=50"});
  // Without the third argument of ReadArguments the pace option is not accepted, so a value that
  // is fine for the game is refused here.
  EXPECT_EQ(ReadArguments(2, paced.data()), ArgumentsAction::refuse);
}

// The last member of about, true, adds the pace option to the usage line. A faulty second argument
// is named before the count is complained of: 20 then "x" gives "unknown argument", while 20 then
// 30, both valid, gives "too many arguments".
TEST(ProgramArgumentsTest, TheGameSaysWhyItRefusesAPace) {
  const ProgramAbout about = {"propertygame", "The help text.\n", {}, {}, true};
  const std::string usage = "Usage: propertygame [--computer-pace=PERCENT] [--help | --version]\n";
  struct Case {
    std::vector<const char*> argv;
    std::string err;
  };
  const Case cases[] = {
      {Argv({"--computer-pace=150"}),
       "propertygame: --computer-pace takes a whole per cent from 0 to 100: '--computer-pace=150'\n"},
      {Argv({"--computer-pace=20", "--computer-pace=x"}),
       "propertygame: --computer-pace takes a whole per cent from 0 to 100: '--computer-pace=x'\n"},
      {Argv({"--computer-pace=20", "x"}), "propertygame: unknown argument 'x'\n"},
      {Argv({"--computer-pace=20", "--computer-pace=30"}), "propertygame: too many arguments\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const auto code = AnswerArguments(static_cast<int>(c.argv.size()), c.argv.data(), about);
    // The code is optional, and an empty one does not equal 2, so this also fails if the program
    // would have started.
    EXPECT_EQ(code, 2) << c.argv.back();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err + usage) << c.argv.back();
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(AnswerArguments(2, Argv({"--help"}).data(), about), 0);
  // Searching backwards from position 0 can match only at the start, so this asks whether the help
  // begins with the usage line.
  EXPECT_EQ(testing::internal::GetCapturedStdout().rfind(usage, 0), 0u);
  EXPECT_FALSE(AnswerArguments(2, Argv({"--computer-pace=25"}).data(), about).has_value());
}

// Without the pace option, "--help x" is reported as too many arguments and x is not named.
TEST(ProgramArgumentsTest, AnswersOnTheRightStreamWithTheRightCode) {
  const ProgramAbout about = {"propertygame-streetedit", "The help text.\n"};
  struct Case {
    std::vector<const char*> argv;
    int code;
    std::string out, err;
  };
  const Case cases[] = {
      {Argv({"--help"}), 0, "Usage: propertygame-streetedit [--help | --version]\nThe help text.\n", ""},
      {Argv({"x"}), 2, "",
       "propertygame-streetedit: unknown argument 'x'\nUsage: propertygame-streetedit [--help | "
       "--version]\n"},
      {Argv({"--help", "x"}), 2, "",
       "propertygame-streetedit: too many arguments\nUsage: propertygame-streetedit [--help | --version]\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto code = AnswerArguments(static_cast<int>(c.argv.size()), c.argv.data(), about);
    // Both captures end before the first ASSERT, which leaves the test on failure and would
    // otherwise keep the streams redirected.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // Must stop here when there is no code, as the next line dereferences it.
    ASSERT_TRUE(code.has_value()) << c.argv[1];
    EXPECT_EQ(*code, c.code) << c.argv[1];
    EXPECT_EQ(out, c.out) << c.argv[1];
    EXPECT_EQ(err, c.err) << c.argv[1];
  }
  EXPECT_FALSE(AnswerArguments(1, Argv({}).data(), about).has_value());
}

TEST(ProgramArgumentsTest, HelpEndsWithWhereThisCopyPlays) {
  const ProgramAbout about = {"propertygame", "The help text.\n", "Installed: XDG.\n",
                              "Not installed: here.\n"};
  const auto argv = Argv({"--help"});
  struct Case {
    bool installed;
    std::string out;
  };
  const Case cases[] = {
      {true, "Usage: propertygame [--help | --version]\nThe help text.\n\nInstalled: XDG.\n"},
      {false, "Usage: propertygame [--help | --version]\nThe help text.\n\nNot installed: here.\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    // The fourth argument states outright whether the copy is installed, so both endings can be
    // tested from one build folder.
    EXPECT_EQ(AnswerArguments(2, argv.data(), about, c.installed), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.installed;
  }
  // The test program runs from its build folder, where no delivered STREETS.DAT lies beside it.
  ASSERT_EQ(DeliveredStreetsFile(), "");
  testing::internal::CaptureStdout();
  // Without the fourth argument the program finds out for itself, and must arrive at the text for
  // a copy that is not installed.
  EXPECT_EQ(AnswerArguments(2, argv.data(), about), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), cases[1].out);
}

TEST(ProgramArgumentsTest, VersionNamesTheProgramAndTheLicence) {
  const auto argv = Argv({"--version"});
  testing::internal::CaptureStdout();
  const auto code = AnswerArguments(2, argv.data(), {"propertygame", ""});
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // The space after the name matters: "propertygame-streetedit" would not pass. The version number
  // itself is not checked, so a new one needs no change here.
  EXPECT_EQ(out.rfind("propertygame ", 0), 0u) << out;
  EXPECT_NE(out.find("GPL-2.0-or-later"), std::string::npos) << out;
}

}  // namespace
