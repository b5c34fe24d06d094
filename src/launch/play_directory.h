#pragma once
// Where a program plays: the current directory when it holds STREETS.DAT, or when the program does not run
// from an installation; otherwise the user's own directory under $XDG_DATA_HOME (default ~/.local/share),
// which gets the installation's STREETS.DAT when it has none.

#include <string>

struct PlayDirectoryFacts {
  bool streetsHere = false;      // the current directory holds STREETS.DAT
  std::string deliveredStreets;  // the installation's STREETS.DAT; empty when not run from an installation
  std::string xdgDataHome;       // $XDG_DATA_HOME; empty when unset
  std::string home;              // the user's home directory; empty when unknown
};

struct PlayDirectory {
  std::string directory;  // empty: the current directory, as it is
  std::string delivered;  // the STREETS.DAT the directory gets when it has none
};

constexpr const char* kPlayDirectoryName = "propertygame";

PlayDirectory ChoosePlayDirectory(const PlayDirectoryFacts& facts);

// The installation's STREETS.DAT, found from the program's own place (/proc/self/exe); empty when the
// program does not run from an installation, as in its build folder.
std::string DeliveredStreetsFile();

// The facts of this process: the current directory, /proc/self/exe, the environment, the password entry.
PlayDirectoryFacts GatherPlayDirectoryFacts();

// Creates the directory and its missing parents (mode 0700), copies the delivered STREETS.DAT into it
// unless it holds one, and makes it the current directory. Nothing is done for the current directory.
// A failure ends the program with the run-time error of the step.
void EnterPlayDirectory(const PlayDirectory& play);
