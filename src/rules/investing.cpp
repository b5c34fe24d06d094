/*
 * Handles a landing on the current player's own street. OwnSquare sorts the block's live streets
 * by owner, then either goes on to InvestOrCapitalise for a block wholly owned, or offers one of
 * the remaining streets. It also sets gs.blockFirst and gs.blockLast, which Invest and
 * PlaceBuildings rely on. Invest puts the building price in gs.unitCost, and PlaceBuildings
 * charges it once for each building.
 */
#include "rules/investing.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// The streets of the block offered to the current player; it must take one of them.
void OfferStreets(const std::array<std::uint8_t, 5>& offer, int count) {
  SelectPanel(3);
  ClearPanel();
  gs.messageText = "You may buy :-";
  WriteLine(1, gs.messageText.str());
  for (int k = 1; k <= count; ++k) WriteLine(1, std::to_string(k) + "  " + gs.streetName[offer[k]].str());
  if (count > 1) WriteLine(1, "  Select");
  // The loop ends only on a listed number, so the player cannot decline.
  do {
    ReadMenuKey(Question::youMayBuy);
  } while (gs.inputNumber < 1 || gs.inputNumber > count);
  ClearPanel();
  const std::uint8_t s = offer[gs.inputNumber];
  if (const std::uint8_t seller = gs.owner[s]; seller != 0) {
    gs.cash[seller] = WrapAdd(gs.cash[seller], SquareValue(s));
  }
  gs.owner[s] = gs.currentPlayer;
  gs.cash[gs.currentPlayer] = WrapSub(gs.cash[gs.currentPlayer], gs.baseValue[s]);
  DrawSquareBuildings(s);
  SelectPanel(2);
  DrawPlayerLine(15, 2);
}

// Places up to count buildings, flats or hotels, at unitCost each, visiting the block's squares in turn from
// its last one; stops early when no square of the block can take another.
void PlaceBuildings(std::array<std::uint8_t, kMaxSquares + 1>& buildings, int limit, long long count) {
  std::uint8_t s = gs.blockLast;
  int passedOver = 0;
  // passedOver counts full squares met in a row. Four of them make a whole round of the block
  // without room, so the loop stops even if count is not used up.
  while (count > 0 && passedOver < 4) {
    if (buildings[s] < limit) {
      ++buildings[s];
      gs.cash[gs.currentPlayer] = WrapSub(gs.cash[gs.currentPlayer], gs.unitCost);
      if (gs.capitalised[s] == 0) DrawSquareBuildings(s);
      --count;
      passedOver = 0;
    } else {
      ++passedOver;
    }
    // For squares 5 to 8 the order is 8, 5, 6, 7. Six buildings with room everywhere put two each
    // on 8 and 5, and one each on 6 and 7.
    s = s == gs.blockLast ? gs.blockFirst : static_cast<std::uint8_t>(s + 1);
  }
}

// Flats while the block has room for one, else hotels, for the amount typed.
void Invest(Money amount) {
  const int block = BlockOf(gs.blockFirst);
  const int flatRoom = FlatRoomIn(block);
  if (flatRoom > 0) {
    gs.unitCost = FlatPrice(gs.blockFirst);
    // The test for a positive price also keeps the division below from dividing by zero. At a
    // price of 40, an amount of 130 buys three flats for 120, and the other 10 stays in the
    // player's cash.
    if (gs.unitCost > 0 && gs.unitCost <= amount) {
      PlaceBuildings(gs.flats, kMaxFlats, std::min<long long>(flatRoom, amount / gs.unitCost));
    }
  } else {
    gs.unitCost = HotelPrice(gs.blockFirst);
    if (gs.unitCost > 0 && amount > gs.unitCost) {
      PlaceBuildings(gs.hotels, kMaxHotels, std::min<long long>(HotelRoomIn(block), amount / gs.unitCost));
    }
  }
}

}  // namespace

void OwnSquare() {
  SelectPanel(6);
  gs.messageText = "Owner: " + gs.playerName[gs.owner[gs.currentSquare]].str();
  WriteLine(1, gs.messageText.str());
  gs.blockFirst = static_cast<std::uint8_t>(FirstSquareOf(BlockOf(gs.currentSquare)));
  gs.blockLast = static_cast<std::uint8_t>(LastSquareOf(BlockOf(gs.currentSquare)));
  int live = 0, mine = 0, free = 0, other = 0;
  std::array<std::uint8_t, 5> freeList = gs.emptyBlockList;
  std::array<std::uint8_t, 5> otherList = gs.emptyBlockList;
  for (int s = gs.blockFirst; s <= gs.blockLast; ++s) {
    // Capitalised squares count for nobody, so with one of the four gone, owning the other three
    // makes the block whole.
    if (gs.capitalised[s] != 0) continue;
    ++live;
    const auto square = static_cast<std::uint8_t>(s);
    if (gs.owner[s] == gs.currentPlayer) {
      ++mine;
    } else if (gs.owner[s] == 0) {
      // Lists are filled from index 1 to match the numbers typed in OfferStreets; slot 0 is
      // unused.
      freeList[++free] = square;
    } else {
      otherList[++other] = square;
    }
  }
  if (mine == live) {
    InvestOrCapitalise();
  } else if (free >= 1) {
    // Free streets come first: another player's street is offered only when none is free and the
    // player already has two live ones in the block.
    OfferStreets(freeList, free);
  } else if (other >= 1 && mine >= 2) {
    OfferStreets(otherList, other);
  }
  Delay(2000);
  SelectPanel(6);
  ClearPanel();
}

void InvestOrCapitalise() {
  SelectPanel(3);
  ClearPanel();
  bool capitalisedNow = false;
  // Only the hotels on the square landed on count here, not those of the whole block.
  if (gs.hotels[gs.currentSquare] >= gs.capLevel) {
    WriteLine(1, "Capitalising ?");
    AskYesNo(Question::capitalising);
    if (gs.answerYes) {
      Capitalise();
      capitalisedNow = true;
    }
  }
  if (!capitalisedNow) {
    WriteLine(1, "You own all the block");
    WriteLine(1, "Investing ?");
    AskYesNo(Question::investing);
    if (gs.answerYes) {
      gs.messageText = "How Much ?";
      WriteLine(1, gs.messageText.str());
      ReadNumber(Question::investAmount);
      Invest(gs.inputNumber);
    }
  }
  SelectPanel(6);
  ClearPanel();
  SelectPanel(3);
  ClearPanel();
}

// Every other player still in the game pays the street's full value to the investor. With a levy
// of 200 and four players in, three pay 200 each and the investor gains 600.
void Capitalise() {
  const std::uint8_t investor = gs.currentPlayer;
  const std::uint8_t s = gs.currentSquare;
  const Money levy = SquareValue(s);
  gs.capitalised[s] = 1;
  SelectPanel(2);
  for (int p = 1; p <= gs.playerCount; ++p) {
    if (gs.isOut[p] != 0 || p == investor) continue;
    gs.cash[p] = WrapSub(gs.cash[p], levy);
    gs.cash[investor] = WrapAdd(gs.cash[investor], levy);
    // DrawPlayerLine takes no player, so each payer is made current for its redraw; the investor
    // must be put back afterwards.
    gs.currentPlayer = static_cast<std::uint8_t>(p);
    DrawPlayerLine(14, 2);
  }
  gs.currentPlayer = investor;
  DrawPlayerLine(15, 2);
  SelectPanel(1);
  SetViewPort(gs.squareX[s], gs.squareY[s], gs.squareX[s] + kSquareWidth, gs.squareY[s] + kSquareHeight,
              true);
  ClearViewPort();
}
