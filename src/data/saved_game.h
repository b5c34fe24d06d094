#pragma once
// The saved game file: one 439-byte record of the saved part of the game state, under the name
// "GAME" + game name + ".pty" cut to 12 characters.

#include <array>
#include <cstdint>

#include "data/game_state.h"

using SaveRecord = std::array<std::uint8_t, kSaveRecordSize>;

// Asks the game name at "Enter Game #" in the selected panel; sets gameNumber and gameFileName.
void AskGameFileName();

// Asks the name and writes the game. A failed write leaves any older file whole, reports the error number in
// the selected panel and lets the game go on; the result tells whether the game was saved.
bool SaveGame();

// The record image of the game state, and the game state from a record.
void FillSaveRecord(SaveRecord& record);
void CopySaveRecord(const SaveRecord& record);
// True when every value of the record that the game uses lies within the ranges of the game state.
bool SaveRecordValid(const SaveRecord& record);

enum class SavedGameRead { loaded, notFound, damaged };
// Reads gameFileName into saveRecord and the game state. A missing or unreadable file, or a damaged record,
// leaves both unchanged; a file shorter than a record stops the program with error 100.
SavedGameRead ReadSavedGame();
