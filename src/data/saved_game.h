#pragma once
// The saved game file: one 439-byte record of the saved part of the game state, under the name
// "GAME" + game name + ".pty" cut to 12 characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_state.h"

using SaveRecord = std::array<std::uint8_t, kSaveRecordSize>;

// Sets gameNumber to the game name and gameFileName to the name of its file, each cut to 12 characters.
void NameSavedGame(std::string_view gameName);

// The record image of the game state, and the game state from a record.
void FillSaveRecord(SaveRecord& record);
void CopySaveRecord(const SaveRecord& record);
// True when every value of the record that the game uses lies within the ranges of the game state.
bool SaveRecordValid(const SaveRecord& record);
// The round the record's game has played.
std::int16_t SavedRoundNumber(const SaveRecord& record);

struct SavedGameWrite {
  int error = 0;         // 0, or the error number
  bool inPlace = false;  // failed, yet the new file holds the name: only the directory's sync went wrong
};
// The file a save writes: the one that gameFileName finds whatever the case, else gameFileName.
std::string SavedGameFileName();
// Fills saveRecord from the game state and writes it to the file that gameFileName finds
// (FindSavedGameFile), so that one game never has two files. A failed write leaves any older file whole.
SavedGameWrite WriteSavedGame();

enum class SavedGameRead { loaded, notFound, damaged };
// Reads the file that gameFileName finds into saveRecord and the game state. A missing or unreadable file, or
// a damaged record, leaves both unchanged; a file shorter than a record stops the program with error 100.
SavedGameRead ReadSavedGame();
