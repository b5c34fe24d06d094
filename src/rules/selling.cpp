/*
 * Picks a street by block letter and number, and sells one to the bank. The steps share state and
 * must run in order: ChooseBlock sets gs.blockFirst, ListBlockSquares derives gs.blockSquare from
 * it, and ChooseStreet leaves an index into that list in gs.inputNumber. SellStreet repeats them
 * until the choice is saleable, so it returns only if the player has a live street.
 */
#include "rules/selling.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

void ListBlockSquares() {
  for (int k = 1; k <= 4; ++k) gs.blockSquare[k] = static_cast<std::uint8_t>(gs.blockFirst + k - 1);
}

// Other keys are ignored. C or c gives block 2 and so square 9; whether the board reaches that far
// is left to the caller.
void ChooseBlock(Question question) {
  gs.messageText = "  Name It";
  WriteLine(1, gs.messageText.str());
  for (;;) {
    const std::uint8_t key = ReadAnswerKey(question);
    if (key >= 'A' && key <= 'P') {
      gs.blockFirst = static_cast<std::uint8_t>(FirstSquareOf(key - 'A'));
      return;
    }
    if (key >= 'a' && key <= 'p') {
      gs.blockFirst = static_cast<std::uint8_t>(FirstSquareOf(key - 'a'));
      return;
    }
  }
}

void ChooseStreet(Question question) {
  gs.textLineY = 0;
  SelectPanel(3);
  for (int k = 1; k <= 4; ++k) WriteLine(1, std::to_string(k) + "." + gs.streetName[gs.blockSquare[k]].str());
  gs.textLineY = static_cast<std::int16_t>(gs.textLineY + 5);
  WriteLine(1, "Select");
  std::uint8_t key = 0;
  do {
    key = ReadAnswerKey(question);
  } while (key < '1' || key > '4');
  gs.inputNumber = key - '0';
}

// A street of a saved game may have an owner beyond the board's last square; the board does not show it,
// so it is not for sale.
void SellStreet() {
  const std::uint8_t seller = gs.currentPlayer;
  auto saleable = [seller](std::uint8_t square) {
    return IsLiveSquare(square) && gs.owner[square] == seller;
  };
  auto blockHasStreet = [&saleable] {
    for (int k = 1; k <= 4; ++k) {
      if (saleable(gs.blockSquare[k])) return true;
    }
    return false;
  };
  do {
    ChooseBlock(Question::sellBlock);
    ClearPanel();
    ListBlockSquares();
  } while (!blockHasStreet());
  do {
    ChooseStreet(Question::sellStreet);
  } while (!saleable(gs.blockSquare[gs.inputNumber]));
  ClearViewPort();
  const std::uint8_t square = gs.blockSquare[gs.inputNumber];
  gs.unitCost = SquareValue(square);
  gs.cash[seller] = WrapAdd(gs.cash[seller], gs.unitCost);
  // The flats and hotels are left on the street, so the next buyer pays for them through
  // SquareValue.
  gs.owner[square] = 0;
  DrawSquareBuildings(square);
  SelectPanel(3);
}
