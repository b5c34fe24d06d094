#pragma once
// The board's measures that the drawing, the rules and the keypad share: a block's streets and a square's
// outline on the screen.

#include "data/game_state.h"

constexpr int kStreetsPerBlock = 4;
constexpr int kMaxBlocks = kMaxSquares / kStreetsPerBlock;  // A to P
// A square's outline runs from its corner (squareX, squareY) to (squareX + kSquareWidth, squareY +
// kSquareHeight).
constexpr int kSquareWidth = 62;
constexpr int kSquareHeight = 32;
