/*
 * Moves the fuzz process into a temporary directory named after its process id and gives it file
 * helpers there. libFuzzer calls LLVMFuzzerInitialize before the first input, while the starting
 * directory is still current, so relative paths are resolved against that one. The first
 * EnterFuzzDirectory or UseFuzzDirectory then changes the directory for the rest of the process,
 * and bare names such as STREETS.DAT refer to it from there on.
 */
#include "fuzz_directory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// libFuzzer's flags whose value is a path.
constexpr std::string_view kPathFlags[] = {
    "-artifact_prefix=",    "-exact_artifact_path=", "-dict=",
    "-merge_control_file=", "-features_dir=",        "-mutation_graph_file=",
    "-data_flow_trace=",    "-seed_inputs="};

std::string Absolute(std::string_view path) {
  return path.empty() ? std::string() : fs::absolute(path).string();
}

// seed_inputs holds a comma-separated list of files, or @ and a file that lists them.
std::string AbsoluteValue(std::string_view flag, std::string_view value) {
  if (flag != "-seed_inputs=") return Absolute(value);
  if (value.starts_with('@')) return "@" + Absolute(value.substr(1));
  std::string list;
  // An entry ends at the next comma or at the size: "a,b" gives the starts 0 and 2, and 4 ends the
  // loop.
  for (std::size_t at = 0; at <= value.size();) {
    const std::size_t comma = std::min(value.find(',', at), value.size());
    if (!list.empty()) list += ',';
    list += Absolute(value.substr(at, comma - at));
    at = comma + 1;
  }
  return list;
}

std::string AbsoluteArgument(std::string_view argument) {
  if (!argument.starts_with('-')) return Absolute(argument);
  for (const std::string_view flag : kPathFlags) {
    if (argument.starts_with(flag))
      return std::string(flag) + AbsoluteValue(flag, argument.substr(flag.size()));
  }
  return std::string(argument);
}

}  // namespace

// The corpus directories, the inputs and the path flags made absolute; without -artifact_prefix the
// artifacts go to the starting directory, as libFuzzer's default "./" means there.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static, because libFuzzer keeps using argv after this returns.
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    artifactPrefix = artifactPrefix || argument.starts_with("-artifact_prefix=");
    arguments.push_back(i == 0 ? std::string(argument) : AbsoluteArgument(argument));
  }
  if (!artifactPrefix) arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  // Pointers are taken after the last push_back, since growing the vector moves the strings and
  // would leave earlier pointers dangling.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  // argv ends with a null pointer that argc does not count.
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  return 0;
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<std::uint8_t>& DeliveredStreets() {
  static const std::vector<std::uint8_t> bytes = ReadBytes(std::string(ASSETS_DIR) + "/STREETS.DAT");
  return bytes;
}

void RestoreStreets() {
  WriteBytes("STREETS.DAT", DeliveredStreets().data(), DeliveredStreets().size());
}

namespace {

const fs::path& FuzzDirectory() {
  // The initialiser runs once; RestoreStreets writes to a relative path, so it must follow the
  // change of directory.
  static const fs::path dir = [] {
    fs::path made = fs::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    fs::current_path(made);
    // atexit takes a plain function, so the lambda captures nothing and builds the path again; an
    // abort skips it and leaves the directory behind.
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()))); });
    RestoreStreets();
    return made;
  }();
  return dir;
}

}  // namespace

void EnterFuzzDirectory() {
  // This removes STREETS.DAT too, hence the restore below.
  for (const auto& entry : fs::directory_iterator(FuzzDirectory())) fs::remove_all(entry.path());
  RestoreStreets();
}

void UseFuzzDirectory() {
  FuzzDirectory();
}

void FuzzFault(const std::string& what) {
  std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
  std::abort();
}

void CheckHalt(int code, const std::string& report, bool shortFile) {
  if (code != 100 || !shortFile)
    FuzzFault("the program stopped with " + std::to_string(code) + ": " + report);
}
