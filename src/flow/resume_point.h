#pragma once
// The resume point of a program that may be closed at any moment (the web page's tab): the game as the
// round's closing prompt finds it, as the exit menu would save it, in a file of its own beside the saved
// games (whose names all begin with GAME), so that no saved game of the player's is touched.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/game_state.h"

// The file holds the record, 439 bytes as a saved game, then the game's name as the header shows it (a
// length byte and 12 characters; no characters for a game never saved): one file, so that a record is
// never kept beside another game's name.
constexpr std::size_t kResumePointSize = kSaveRecordSize + 13;
constexpr const char* kDefaultResumeFile = "RESUME.dat";

// The file of the resume point from now on: at most 12 characters, not beginning with GAME (the web page
// gives each tab one of its own); kDefaultResumeFile until then.
void UseResumePointFile(const std::string& name);

// Run at the end of every round (a RoundEndHook: as its closing prompt appears, and again once that is
// answered): keeps the game as it stands, writing only what changed; a game that has ended (the exit
// menu's Done or Save-End, a winner) removes the resume point instead. Failures are left silent: the game
// goes on and the last point kept stays whole.
void KeepResumePoint();

struct KeptGame {
  std::string gameName;              // empty for a game never saved
  std::vector<std::string> players;  // the players' names, code page 437
  int nextRound;
};
// The game kept at the resume point, if a sound one is kept there.
std::optional<KeptGame> KeptResumePoint();

// Loads the game of the resume point through the game's own loading and draws it, with its name in the
// header ("New" for a game never saved); false, with nothing changed, when none is kept.
bool LoadResumePoint();
