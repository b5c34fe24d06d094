#include "players/strategy.h"

#include <algorithm>

#include "data/game_state.h"
#include "players/board_facts.h"
#include "rules/rent.h"

namespace {

constexpr char kEnter = '\r';
constexpr int kMaxFlats = 9;
constexpr int kMaxHotels = 99;
// The share of its net assets a player puts into buildings beyond its cash: an eighth.
constexpr long long kLeverage = 8;

std::string YesNo(bool yes) {
  return yes ? "y" : "n";
}

std::string Amount(Money amount) {
  return std::to_string(std::max<Money>(amount, 0)) + kEnter;
}

std::uint8_t Me() {
  return gs.currentPlayer;
}

// Cash kept back for the rent the next move may cost.
Money Reserve() {
  return WorstRent(Me());
}

// What the player can put into buildings: its cash above the reserve, and an eighth of its net assets
// beyond. Buildings keep their value in a sale, so the cash that runs short is raised next turn by selling
// a street of the block, and the bank still lends while the assets are worth more than twice the debt.
Money Spare() {
  const long long netAssets = static_cast<long long>(Assets(Me())) - gs.loan[Me()];
  const long long spare =
      static_cast<long long>(gs.cash[Me()]) - Reserve() + std::max(0LL, netAssets) / kLeverage;
  return static_cast<Money>(std::clamp<long long>(spare, -1, 1000000000));
}

// The lower, the sooner street s is sold when cash runs short. A street of a whole block goes first, the
// most valuable one: it comes back for its base value alone, buildings and all, the next time the player
// lands on the block. Then the least valuable street of the block where the player holds least.
Money SaleOrder(int s) {
  const int block = BlockOf(s);
  const Money value = SquareValue(static_cast<std::uint8_t>(s));
  if (OwnsWholeBlock(block, Me())) return WrapSub(-1000000, value);
  return WrapAdd(value, 1000 * (OwnedInBlock(block, Me()) - 1));
}

// The street sold when cash runs short; 0 when the player has none.
int StreetToSell() {
  int best = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveSquare(s) || gs.owner[s] != Me()) continue;
    if (best == 0 || SaleOrder(s) < SaleOrder(best)) best = s;
  }
  return best;
}

// The street bought at the lucky dip; 0 when the player would buy none.
int StreetToBuyAtDip() {
  int best = 0;
  Money bestScore = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveSquare(s) || gs.owner[s] == Me()) continue;
    const Money price = SquareValue(static_cast<std::uint8_t>(s));
    if (WrapSub(gs.cash[Me()], price) < Reserve()) continue;
    const int block = BlockOf(s);
    const bool completes = OwnedInBlock(block, Me()) == LiveInBlock(block) - 1;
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

// Whether amount buys at least one building for the block being dealt with.
bool AmountBuysBuilding(Money amount) {
  int flatRoom = 0, liveHotels = 0;
  for (int s = gs.blockFirst; s <= gs.blockLast; ++s) {
    flatRoom += kMaxFlats - gs.flats[s];
    if (gs.capitalised[s] == 0) liveHotels += gs.hotels[s];
  }
  const Money base = gs.baseValue[gs.blockFirst];
  if (base <= 0) return false;
  if (flatRoom > 0) return amount >= 2 * base;
  return amount > 5 * base && liveHotels < 4 * kMaxHotels;
}

// The offer of "You may buy :-", as OwnSquare lists it: the free streets of the block, else the others'.
int ChooseOffered() {
  int freeList[4] = {}, otherList[4] = {};
  int free = 0, other = 0;
  for (int s = gs.blockFirst; s <= gs.blockLast; ++s) {
    if (gs.capitalised[s] != 0 || gs.owner[s] == Me()) continue;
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
bool BlockIsFull() {
  for (int s = gs.blockFirst; s <= gs.blockLast; ++s) {
    if (IsLiveSquare(s) && (gs.flats[s] < kMaxFlats || gs.hotels[s] < kMaxHotels)) return false;
  }
  return true;
}

// Capitalising when the levy puts an opponent out, or when the block is full: then the levy from every
// opponent at once is worth more than the rents of the rounds ahead. Short of that the street is worth
// more kept: its rents go on, and hotels put on the block later would partly go onto the capitalised square.
bool ShouldCapitalise() {
  const Money value = SquareValue(gs.currentSquare);
  if (value <= 0) return false;
  if (BlockIsFull()) return true;
  for (int q = 1; q <= gs.playerCount; ++q) {
    if (q == Me() || gs.isOut[q] != 0) continue;
    const auto o = static_cast<std::uint8_t>(q);
    const long long knockOut =
        static_cast<long long>(gs.cash[o]) + (static_cast<long long>(Assets(o)) - gs.loan[o]) / 2;
    if (value >= knockOut) return true;
  }
  return false;
}

Money PayBackAmount() {
  return std::min(gs.loan[Me()], WrapSub(gs.cash[Me()], Reserve() / 2));
}

// Short of cash the player sells a street of a whole block, which comes back for its base value alone on
// its next visit to the block; any other street stays, its rents going on, and the player borrows what it
// owes, to pay it back as soon as it can.
bool ShouldBorrow() {
  const int s = StreetToSell();
  return s == 0 || !OwnsWholeBlock(BlockOf(s), Me());
}

}  // namespace

bool IsTurnQuestion(Question question) {
  switch (question) {
    case Question::buying:
    case Question::youMayBuy:
    case Question::capitalising:
    case Question::investing:
    case Question::investAmount:
    case Question::loanOffer:
    case Question::loanAmount:
    case Question::payBack:
    case Question::payBackAmount:
    case Question::sellBlock:
    case Question::sellStreet:
    case Question::dipBuy:
    case Question::dipBlock:
    case Question::dipStreet:
      return true;
    default:
      return false;
  }
}

std::string BlockKey(int s) {
  return std::string(1, static_cast<char>('A' + BlockOf(s)));
}

std::string StreetKey(int s) {
  return std::string(1, static_cast<char>('1' + (s - 1) % 4));
}

std::string ComputerChoice(Question question) {
  switch (question) {
    case Question::buying:
      return YesNo(gs.cash[Me()] > gs.unitCost);
    case Question::youMayBuy:
      return std::to_string(ChooseOffered());
    case Question::capitalising:
      return YesNo(ShouldCapitalise());
    case Question::investing:
      return YesNo(AmountBuysBuilding(Spare()));
    case Question::investAmount:
      return Amount(Spare());
    case Question::loanOffer:
      return YesNo(ShouldBorrow());
    case Question::loanAmount:
      return Amount(WrapSub(0, gs.cash[Me()]));
    case Question::payBack:
      return YesNo(PayBackAmount() > 0);
    case Question::payBackAmount:
      return Amount(std::min(PayBackAmount(), gs.cash[Me()]));
    case Question::sellBlock:
      return BlockKey(StreetToSell());
    case Question::sellStreet:
      return StreetKey(StreetToSell());
    case Question::dipBuy:
      return YesNo(StreetToBuyAtDip() != 0);
    case Question::dipBlock:
      return BlockKey(StreetToBuyAtDip());
    case Question::dipStreet:
      return StreetKey(StreetToBuyAtDip());
    default:
      return "\r";
  }
}
