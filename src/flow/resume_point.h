#pragma once
// The resume point of a program that may be closed at any moment (the web page's tab): the game at the end
// of its last round, as the exit menu would save it, in files of its own beside the saved games (whose
// names all begin with GAME), so that no saved game of the player's is touched.

#include <cstdint>
#include <optional>
#include <string>

// The record, 439 bytes as a saved game; and the game's name as the header shows it (a length byte and
// 12 characters).
constexpr const char* kResumeRecordFile = "RESUME.pty";
constexpr const char* kResumeNameFile = "RESUME.nam";

// Run at the end of every round (a RoundEndHook): keeps the game as it stands; a game that has ended (the
// exit menu's Done or Save-End, a winner) removes the resume point instead. Failures are left silent:
// the game goes on and the last point kept stays whole.
void KeepResumePoint();

struct KeptGame {
  std::string gameName;
  int nextRound;
};
// The game kept at the resume point, if a sound one is kept there.
std::optional<KeptGame> KeptResumePoint();

// Loads the game of the resume point through the game's own loading and draws it, with its name in the
// header; false, with nothing changed, when none is kept.
bool LoadResumePoint();
