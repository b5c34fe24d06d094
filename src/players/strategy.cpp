#include "players/strategy.h"

#include <algorithm>
#include <tuple>

#include "data/game_state.h"
#include "data/key_codes.h"
#include "players/board_facts.h"
#include "rules/board.h"
#include "screen/question_table.h"

namespace {

// Beyond its cash above the reserve a player puts up to half its net assets into buildings (against one
// opponent only as far as one sale covers the debt: Spare): they keep their value in a sale, so cash held
// back earns nothing that buildings would not.
constexpr long long kLeverageShare = 2;

// The squares of the block being dealt with, first to last.
struct BlockRange {
  int first;
  int last;
};

std::string YesNo(bool yes) {
  return yes ? "y" : "n";
}

std::string Amount(Money amount) {
  return std::to_string(std::max<Money>(amount, 0)) + static_cast<char>(kEnter);
}

// Cash kept back: the rent of the next move by the dice's odds.
Money Reserve(std::uint8_t p) {
  return ExpectedRentAhead(p);
}

// The value of p's most valuable street in a block it holds whole: what one sale raises when cash runs short.
Money LargestWholeBlockStreet(std::uint8_t p) {
  Money largest = 0;
  for (int block = 0; block < gs.squareCount / kStreetsPerBlock; ++block) {
    if (!OwnsWholeBlock(block, p)) continue;
    for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s)
      if (IsLiveSquare(s)) largest = std::max(largest, SquareValue(static_cast<std::uint8_t>(s)));
  }
  return largest;
}

// What the player can put into buildings: its cash above the reserve, and beyond it up to half its net
// assets. Against one opponent only as far as the sale of one street of a whole block covers the debt:
// that street goes to the bank for its full value, buildings and all, and comes back for its base value
// alone the next time the player lands on the block (SaleOrder, ChooseOffered), where a loan would cost a
// twentieth a turn. Against two or more the buildings earn from each of them, and the whole half goes in.
// Never so much that the worst rent ahead with the largest levy would put it out (spending x lowers what it
// can pay by x / 2, the buildings counting as assets).
Money Spare(std::uint8_t p) {
  const long long netAssets = static_cast<long long>(Assets(p)) - gs.loan[p];
  const long long half = std::max(0LL, netAssets) / kLeverageShare;
  const long long beyondCash =
      OpponentsIn(p) >= 2 ? half : std::min<long long>(half, LargestWholeBlockStreet(p));
  const long long leveraged = gs.cash[p] - Reserve(p) + beyondCash;
  const long long safe = 2 * (PaymentRoom(p) - WorstRentAhead(p) - LargestLevyOn(p));
  return static_cast<Money>(std::clamp<long long>(std::min(leveraged, safe), -1, 1000000000));
}

// The lower, the sooner street s is sold when cash runs short. A street of a whole block goes first, the
// most valuable one: it comes back for its base value alone, buildings and all, the next time the player
// lands on the block. Then the least valuable street of the block where the player holds least.
Money SaleOrder(std::uint8_t p, int s) {
  const int block = BlockOf(s);
  const Money value = SquareValue(static_cast<std::uint8_t>(s));
  if (OwnsWholeBlock(block, p)) return WrapSub(-1000000, value);
  return WrapAdd(value, 1000 * (OwnedInBlock(block, p) - 1));
}

// The street sold when cash runs short; 0 when the player has none.
int StreetToSell(std::uint8_t p) {
  int best = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveSquare(s) || gs.owner[s] != p) continue;
    if (best == 0 || SaleOrder(p, s) < SaleOrder(p, best)) best = s;
  }
  return best;
}

// The street bought at the lucky dip; 0 when the player would buy none. A street completing a block comes
// first; then one of the block where the player holds most, the cheapest: two streets of a block take the
// others' at their base value (ChooseOffered), so the dip brings the player nearer a block of its own.
int StreetToBuyAtDip(std::uint8_t p) {
  int best = 0;
  std::tuple<bool, int, Money> bestRank{};
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveSquare(s) || gs.owner[s] == p) continue;
    const Money price = SquareValue(static_cast<std::uint8_t>(s));
    if (WrapSub(gs.cash[p], price) < Reserve(p)) continue;
    const int block = BlockOf(s);
    const int held = OwnedInBlock(block, p);
    const bool completes = held == LiveInBlock(block) - 1;
    // An opponent holding three of the block would take the street back for its base value alone.
    if (!completes && gs.owner[s] != 0 && OwnedInBlock(block, gs.owner[s]) >= 3) continue;
    const std::tuple<bool, int, Money> rank{completes, held, WrapSub(0, price)};
    if (best == 0 || rank > bestRank) {
      best = s;
      bestRank = rank;
    }
  }
  return best;
}

// Whether amount buys at least one building for the block.
bool AmountBuysBuilding(Money amount, BlockRange range) {
  const Money base = gs.baseValue[range.first];
  if (base <= 0) return false;
  const int block = BlockOf(range.first);
  if (FlatRoomIn(block) > 0) return amount >= kFlatPriceFactor * base;
  return amount > kHotelPriceFactor * base && HotelRoomIn(block) > 0;
}

// The offer of "You may buy :-", as OwnSquare lists it: the free streets of the block, else the others'.
int ChooseOffered(std::uint8_t p, BlockRange range) {
  int freeList[kStreetsPerBlock] = {}, otherList[kStreetsPerBlock] = {};
  int free = 0, other = 0;
  for (int s = range.first; s <= range.last; ++s) {
    if (gs.capitalised[s] != 0 || gs.owner[s] == p) continue;
    if (gs.owner[s] == 0) {
      freeList[free++] = s;
    } else {
      otherList[other++] = s;
    }
  }
  const int* offer = free > 0 ? freeList : otherList;
  const int count = free > 0 ? free : other;
  // The buyer pays the base value alone: the most built-up street gives the most.
  const auto gain = [](int s) { return WrapSub(SquareValue(static_cast<std::uint8_t>(s)), gs.baseValue[s]); };
  int best = 0;
  for (int k = 1; k < count; ++k) {
    if (gain(offer[k]) > gain(offer[best])) best = k;
  }
  return best + 1;
}

// A capitalised square in the block: buildings put on the block partly go onto it, charged and worth nothing.
bool HoldsCapitalisedSquare(BlockRange range) {
  for (int s = range.first; s <= range.last; ++s) {
    if (gs.capitalised[s] != 0) return true;
  }
  return false;
}

// A game that has gone on this long is brought to its end by the player ahead: the money coming in has
// outgrown the rents, and only its levies, all it may charge, can still put the others out. It leaves the
// last squares on the board: every move then ends on one of them, and their rents, built up, come every
// turn. Past kEndlessRounds the money coming in has outgrown even those, and it capitalises them too, so
// that the game ends, if need be with nobody out.
constexpr int kDraggingRounds = 200;
constexpr int kLastLiveSquares = 8;
constexpr int kEndlessRounds = 1000;

// Buildings on a block with a capitalised square partly go onto it, charged and worth nothing; only a game
// that drags on takes them, to reach the cap level and end.
bool WastesBuildings(BlockRange range) {
  return HoldsCapitalisedSquare(range) && gs.roundNumber <= kDraggingRounds;
}

// The squares not capitalised.
int LiveSquares() {
  int live = 0;
  for (int s = 1; s <= gs.squareCount; ++s) live += IsLiveSquare(s) ? 1 : 0;
  return live;
}

// At least half of the board's squares still live: capitalising leaves a game that can still be won.
bool EnoughBoardLeft() {
  return 2 * LiveSquares() > gs.squareCount;
}

// p can pay more than every opponent still in the game.
bool LeadsTheGame(std::uint8_t p) {
  const long long room = PaymentRoom(p);
  for (int q = 1; q <= gs.playerCount; ++q) {
    if (q != p && gs.isOut[q] == 0 && PaymentRoom(static_cast<std::uint8_t>(q)) > room) return false;
  }
  return true;
}

// Capitalising square when the levy puts an opponent out; or, against two opponents or more, while enough
// of the board is left: each of them pays. Against one opponent the levy only moves the street's value
// from it to the owner, whose street and rents are gone, and sends it to sell a street of a whole block,
// which comes back for its base value; a board capitalised away leaves a game nobody wins. In a game that
// drags on only the player ahead capitalises, all it may but the last squares: were everyone to, the board
// would be gone with nobody out.
bool ShouldCapitalise(std::uint8_t p, std::uint8_t square) {
  const Money value = SquareValue(square);
  if (value <= 0) return false;
  for (int q = 1; q <= gs.playerCount; ++q) {
    if (q != p && gs.isOut[q] == 0 && value >= PaymentRoom(static_cast<std::uint8_t>(q))) return true;
  }
  if (gs.roundNumber > kDraggingRounds)
    return LeadsTheGame(p) && (LiveSquares() > kLastLiveSquares || gs.roundNumber > kEndlessRounds);
  return OpponentsIn(p) >= 2 && EnoughBoardLeft();
}

// Buying leaves the player able to pay the largest levy an opponent may charge it.
bool ShouldBuy(std::uint8_t p) {
  return gs.cash[p] > gs.unitCost && PaymentRoom(p) - gs.unitCost / 2 > LargestLevyOn(p);
}

Money PayBackAmount(std::uint8_t p) {
  return std::min(gs.loan[p], WrapSub(gs.cash[p], Reserve(p)));
}

// Short of cash the player sells a street of a whole block, which comes back for its base value alone on
// its next visit to the block; any other street stays, its rents going on, and the player borrows what it
// owes, to pay it back as soon as it can.
bool ShouldBorrow(std::uint8_t p) {
  const int s = StreetToSell(p);
  return s == 0 || !OwnsWholeBlock(BlockOf(s), p);
}

}  // namespace

bool IsTurnQuestion(Question question) {
  return RowOf(question).whose == Whose::turn;
}

std::string BlockKey(int s) {
  return std::string(1, static_cast<char>('A' + BlockOf(s)));
}

std::string StreetKey(int s) {
  return std::string(1, static_cast<char>('1' + (s - 1) % kStreetsPerBlock));
}

std::string ComputerChoice(Question question) {
  const std::uint8_t p = gs.currentPlayer;
  const BlockRange block{gs.blockFirst, gs.blockLast};
  using enum Question;
  switch (question) {
    case buying:
      return YesNo(ShouldBuy(p));
    case youMayBuy:
      return std::to_string(ChooseOffered(p, block));
    case capitalising:
      return YesNo(ShouldCapitalise(p, gs.currentSquare));
    case investing:
      return YesNo(!WastesBuildings(block) && AmountBuysBuilding(Spare(p), block));
    case investAmount:
      return Amount(Spare(p));
    case loanOffer:
      return YesNo(ShouldBorrow(p));
    case loanAmount:
      return Amount(WrapSub(0, gs.cash[p]));
    case payBack:
      return YesNo(PayBackAmount(p) > 0);
    case payBackAmount:
      return Amount(std::min(PayBackAmount(p), gs.cash[p]));
    case sellBlock:
      return BlockKey(StreetToSell(p));
    case sellStreet:
      return StreetKey(StreetToSell(p));
    case dipBuy:
      return YesNo(StreetToBuyAtDip(p) != 0);
    case dipBlock:
      return BlockKey(StreetToBuyAtDip(p));
    case dipStreet:
      return StreetKey(StreetToBuyAtDip(p));
    // Not a question of a turn: Enter goes on.
    case setupMenu:
    case gameName:
    case boardSize:
    case playerCount:
    case playerName:
    case publicCount:
    case capLevel:
    case setupCash:
    case setupLoan:
    case setupOwner:
    case setupFlats:
    case setupHotels:
    case winner:
    case roundEnd:
    case exitMenu:
      break;
  }
  return std::string(1, static_cast<char>(kEnter));
}
