#include "players/strategy.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/key_codes.h"
#include "players/board_facts.h"
#include "rules/board.h"
#include "screen/question_table.h"

namespace {

// The share of its net assets a player puts into buildings beyond its cash: an eighth.
constexpr long long kLeverage = 8;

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

// Cash kept back for the rent the next move may cost.
Money Reserve(std::uint8_t p) {
  return WorstRent(p);
}

// What the player can put into buildings: its cash above the reserve, and an eighth of its net assets
// beyond. Buildings keep their value in a sale, so the cash that runs short is raised next turn by selling
// a street of the block, and the bank still lends while the assets are worth more than twice the debt.
Money Spare(std::uint8_t p) {
  const long long netAssets = static_cast<long long>(Assets(p)) - gs.loan[p];
  const long long spare =
      static_cast<long long>(gs.cash[p]) - Reserve(p) + std::max(0LL, netAssets) / kLeverage;
  return static_cast<Money>(std::clamp<long long>(spare, -1, 1000000000));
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

// The street bought at the lucky dip; 0 when the player would buy none.
int StreetToBuyAtDip(std::uint8_t p) {
  int best = 0;
  Money bestScore = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveSquare(s) || gs.owner[s] == p) continue;
    const Money price = SquareValue(static_cast<std::uint8_t>(s));
    if (WrapSub(gs.cash[p], price) < Reserve(p)) continue;
    const int block = BlockOf(s);
    const bool completes = OwnedInBlock(block, p) == LiveInBlock(block) - 1;
    // An opponent holding three of the block would take the street back for its base value alone.
    if (!completes && gs.owner[s] != 0 && OwnedInBlock(block, gs.owner[s]) >= 3) continue;
    // A street of an opponent moves its rents to the buyer; a street completing a block takes buildings.
    const Money score = WrapAdd(completes ? 1000000 : 0, gs.owner[s] != 0 ? WrapMul(2, price) : price);
    if (best == 0 || score > bestScore) {
      best = s;
      bestScore = score;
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

// No live street of the block can take another building.
bool BlockIsFull(BlockRange range) {
  for (int s = range.first; s <= range.last; ++s) {
    if (IsLiveSquare(s) && (gs.flats[s] < kMaxFlats || gs.hotels[s] < kMaxHotels)) return false;
  }
  return true;
}

// Capitalising square when the levy puts an opponent out, or when the block is full: then the levy from
// every opponent at once is worth more than the rents of the rounds ahead. Short of that the street is
// worth more kept: its rents go on, and hotels put on the block later would partly go onto the capitalised
// square.
bool ShouldCapitalise(std::uint8_t p, std::uint8_t square, BlockRange range) {
  const Money value = SquareValue(square);
  if (value <= 0) return false;
  if (BlockIsFull(range)) return true;
  for (int q = 1; q <= gs.playerCount; ++q) {
    if (q == p || gs.isOut[q] != 0) continue;
    const auto o = static_cast<std::uint8_t>(q);
    const long long knockOut =
        static_cast<long long>(gs.cash[o]) + (static_cast<long long>(Assets(o)) - gs.loan[o]) / 2;
    if (value >= knockOut) return true;
  }
  return false;
}

Money PayBackAmount(std::uint8_t p) {
  return std::min(gs.loan[p], WrapSub(gs.cash[p], Reserve(p) / 2));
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
      return YesNo(gs.cash[p] > gs.unitCost);
    case youMayBuy:
      return std::to_string(ChooseOffered(p, block));
    case capitalising:
      return YesNo(ShouldCapitalise(p, gs.currentSquare, block));
    case investing:
      return YesNo(AmountBuysBuilding(Spare(p), block));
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
