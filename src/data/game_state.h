/*
 * Keeps the players, the squares and the working values of play in one object that the save, menu
 * and winner code share. The tables sized by a limit have one slot more than it, so players and
 * squares count from 1; slot 0 still takes up room in the saved record. The first group of fields
 * goes through SavedFields in saved_game.cpp, and CopySaveRecord leaves the later groups alone.
 */
#pragma once
// The one global state of the game and its fixed tables.

#include <array>
#include <cstdint>

#include "data/money.h"
#include "data/pstring.h"

constexpr int kMaxPlayers = 6;
constexpr int kMaxSquares = 64;
constexpr int kMaxPublic = 32;
// The bytes SavedFields moves: 4 single bytes, 2 for roundNumber, 33 for publicPos, 21 for the
// three byte tables of players, 56 for loan and cash, 260 for the four square tables and 63 for
// the names. Resizing a saved table changes this sum.
constexpr int kSaveRecordSize = 439;

struct GameState {
  // Saved with a game, in the file's order.
  std::uint8_t playerCount = 0;
  std::uint8_t squareCount = 0;
  std::uint8_t publicCount = 0;
  std::uint8_t capLevel = 0;
  std::int16_t roundNumber = 0;
  std::array<std::uint8_t, kMaxPublic + 1> publicPos{};
  std::array<std::uint8_t, kMaxPlayers + 1> position{};
  std::array<std::uint8_t, kMaxPlayers + 1> jailTurns{};
  std::array<std::uint8_t, kMaxPlayers + 1> isOut{};
  std::array<Money, kMaxPlayers + 1> loan{};
  std::array<Money, kMaxPlayers + 1> cash{};
  std::array<std::uint8_t, kMaxSquares + 1> capitalised{};
  std::array<std::uint8_t, kMaxSquares + 1> owner{};
  std::array<std::uint8_t, kMaxSquares + 1> flats{};
  std::array<std::uint8_t, kMaxSquares + 1> hotels{};
  std::array<PString<8>, kMaxPlayers + 1> playerName{};

  // Rebuilt in every run.
  std::array<Money, kMaxSquares + 1> baseValue{};
  std::array<std::int16_t, kMaxSquares + 1> squareX{};
  std::array<std::int16_t, kMaxSquares + 1> squareY{};
  std::array<PString<12>, kMaxSquares + 1> streetName{};
  std::uint8_t playersLeft = 0;
  std::array<std::uint8_t, kMaxPlayers + 1> jailShown{};

  // Scratch of the procedures.
  std::uint8_t currentPlayer = 0;
  std::uint8_t currentSquare = 0;
  std::uint8_t blockFirst = 0;
  std::uint8_t blockLast = 0;
  std::array<std::uint8_t, 5> blockSquare{};
  std::array<std::uint8_t, 5> emptyBlockList{};
  std::int16_t diceTotal = 0;
  Money unitCost = 0;
  Money inputNumber = 0;
  bool answerYes = false;
  PString<40> messageText;
  std::int16_t textLineY = 0;
  PString<12> gameNumber;
  PString<12> gameFileName;
  PString<12> headerName;  // the game name the round header shows, erased whole before another is drawn
  // ExitMenu comes round again after a failed save only when this is already set, as
  // AnnounceWinner leaves it.
  bool quitRequested = false;
  std::array<std::uint8_t, kSaveRecordSize> saveRecord{};
};

extern GameState gs;

constexpr std::int16_t diceBoxX = 200;
constexpr std::array<std::int16_t, 3> diceBoxY = {0, 175, 228};
constexpr std::array<std::int16_t, 7> jailLineY = {0, 1, 11, 21, 31, 41, 51};
// Slot 0 is a filler; the leading spaces make the other names six characters wide.
constexpr std::array<const char*, 7> ordinalName = {"",       " First", "Second", " Third",
                                                    "Fourth", " Fifth", " Sixth"};
// ExitMenu acts on the number: 1 quits, 2 saves, 3 saves and then quits, so the order matters.
constexpr std::array<const char*, 4> exitMenuItem = {"", "Done", "Save-Cont", "Save-End"};

// Pip positions inside a die face, by face value 1..6 and pip 1..6 (0 where the face has fewer pips).
constexpr std::uint8_t pipX[7][7] = {{},
                                     {0, 21},
                                     {0, 11, 31},
                                     {0, 11, 21, 31},
                                     {0, 11, 31, 11, 31},
                                     {0, 11, 31, 21, 11, 31},
                                     {0, 11, 31, 11, 31, 11, 31}};
// Pairs with pipX by the same indices: face 2 has its pips at (11, 8) and (31, 28).
constexpr std::uint8_t pipY[7][7] = {{},
                                     {0, 18},
                                     {0, 8, 28},
                                     {0, 8, 18, 28},
                                     {0, 8, 8, 28, 28},
                                     {0, 8, 8, 18, 28, 28},
                                     {0, 8, 8, 18, 18, 28, 28}};
