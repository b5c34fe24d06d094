/*
 * Gives each fuzz input a fresh per-process directory: relative paths resolve there once
 * EnterFuzzDirectory has run, so it comes before any other file work.
 */
#include "fuzz_directory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  // A file that can't be opened reads as empty, with no error.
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

void EnterFuzzDirectory() {
  static const fs::path dir = [] {
    fs::path made = fs::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    fs::current_path(made);
    // The handler captures nothing, as atexit takes a plain function pointer, so it builds the
    // path again from the process id.
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()))); });
    return made;
  }();
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  RestoreStreets();
}

void FuzzFault(const std::string& what) {
  std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
  // abort skips the atexit handler, so the directory and its files outlast a fault.
  std::abort();
}
