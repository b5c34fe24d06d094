/*
 * Runs LogPlayer, which stands between the game and its host and answers the game's questions from
 * a shared log of entries. Each test scripts the log in a RecordedFeed, sets the global game
 * state, announces a question with Asking and then reads a key. The player decides which device's
 * key fits the question, takes its clock from the relay times in the log plus the game's own
 * delays, and compares the hashes of other devices with its own at each round's end. A read that
 * needs more log than there is throws LogEnded.
 */
#include "online/log_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_state.h"
#include "online/recorded_feed.h"
#include "online/state_hash.h"
#include "screen/question.h"
#include "support/game_test.h"

namespace {

std::string KeyLine(std::uint64_t sequence, const std::string& device, std::uint64_t relayMs,
                    std::uint8_t key) {
  return FormatLogEntry({sequence, device, relayMs, EntryKind::key, key, 0, 0});
}

// Ticks come from a device "w" that types no keys in these tests; they only carry the relay's
// time.
std::string TickLine(std::uint64_t sequence, std::uint64_t relayMs) {
  return FormatLogEntry({sequence, "w", relayMs, EntryKind::tick});
}

class LogPlayerTest : public GameTest {
 protected:
  // The current player is set before the question is asked, because the two together decide whose
  // keys count. Both stay in force after the return, and later calls in the tests rely on that.
  std::uint8_t Answer(LogPlayer& player, Question question, std::uint8_t currentPlayer) {
    gs.currentPlayer = currentPlayer;
    player.Asking(question);
    return player.ReadKey();
  }
};

// The log mixes the keys of two devices, so a key that does not fit the present question must be
// kept, in order, for a later one.
TEST_F(LogPlayerTest, KeysWaitForAQuestionTheirDeviceMayAnswer) {
  RecordedFeed feed({KeyLine(1, "a", 1000, 'A'), KeyLine(2, "b", 1100, 'B'), KeyLine(3, "a", 1200, '\r'),
                     KeyLine(4, "b", 1300, '\r'), KeyLine(5, "b", 1400, 'Y'), KeyLine(6, "a", 1500, 'N')});
  LogPlayer player(host, feed);
  // The first key of a name makes its device the player's; the rest of the name is that device's.
  EXPECT_EQ(Answer(player, Question::playerName, 1), 'A');
  // The 'B' of device b comes before this Enter in the log; it is stepped over here and handed out
  // at the next question.
  EXPECT_EQ(Answer(player, Question::playerName, 1), '\r');
  EXPECT_EQ(Answer(player, Question::playerName, 2), 'B');
  EXPECT_EQ(Answer(player, Question::playerName, 2), '\r');
  EXPECT_EQ(player.Players()[1], "a");
  EXPECT_EQ(player.Players()[2], "b");
  // b's "Y" was ordered first, but the first player's question is a's.
  EXPECT_EQ(Answer(player, Question::buying, 1), 'N');
  EXPECT_FALSE(player.MayAnswerNow("b"));
  // The held 'Y' is b's and the log has nothing more, so whether a key has come cannot be settled.
  EXPECT_THROW(player.KeyPressed(), LogEnded);
  gs.currentPlayer = 2;
  player.Asking(Question::buying);
  EXPECT_TRUE(player.MayAnswerNow("b"));
  // Looking for a key does not use it up: the read that follows still gets the 'Y'.
  EXPECT_TRUE(player.KeyPressed());
  EXPECT_EQ(player.ReadKey(), 'Y');
  EXPECT_THROW(Answer(player, Question::roundEnd, 2), LogEnded);
}

// The take, entry 4, names player 1 in its last field. Looking for an answer to the first buying
// question, the player passes c's 'Y', reaches the take, and may then hand out that 'Y', since c
// now plays player 1.
TEST_F(LogPlayerTest, ATakeGivesThePlayerToTheDeviceThatTookIt) {
  RecordedFeed feed({KeyLine(1, "a", 1000, 'A'), KeyLine(2, "a", 1100, '\r'), KeyLine(3, "c", 1200, 'Y'),
                     FormatLogEntry({4, "c", 1300, EntryKind::take, 0, 0, 0, 1}), KeyLine(5, "a", 1400, 'N'),
                     KeyLine(6, "c", 1500, 'N')});
  LogPlayer player(host, feed);
  EXPECT_EQ(Answer(player, Question::playerName, 1), 'A');
  EXPECT_EQ(Answer(player, Question::playerName, 1), '\r');
  // c's "Y", typed before c took the player over, waited for c's question; a's keys no longer answer.
  EXPECT_EQ(Answer(player, Question::buying, 1), 'Y');
  EXPECT_EQ(player.Players()[1], "c");
  EXPECT_FALSE(player.MayAnswerNow("a"));
  EXPECT_EQ(Answer(player, Question::buying, 1), 'N');
  EXPECT_EQ(Answer(player, Question::roundEnd, 1), 'N');  // a's key, at a question anyone may answer
}

// A seed is the clock in hundredths of a second, cut to 32 bits; today's times are far above that
// range, so the cast wraps. Before any key is read, the first entry's time starts the clock.
TEST_F(LogPlayerTest, SeedsAreTheRelaysTimeOfTheLastKeyAndTheWaitsSince) {
  constexpr std::uint64_t kOpened = 1767160000000, kTyped = 1767160005000;
  RecordedFeed feed({TickLine(1, kOpened), KeyLine(2, "a", kTyped, '2')});
  LogPlayer player(host, feed);
  EXPECT_EQ(player.TimeOfDaySeed(), static_cast<std::uint32_t>(kOpened / 10));
  player.Delay(250);
  // A delay of 250 ms moves the seed on by 25.
  EXPECT_EQ(player.TimeOfDaySeed(), static_cast<std::uint32_t>((kOpened + 250) / 10));
  EXPECT_EQ(Answer(player, Question::setupMenu, 0), '2');
  // Reading the key sets the clock to the key's own time, so the earlier 250 ms no longer count.
  EXPECT_EQ(player.TimeOfDaySeed(), static_cast<std::uint32_t>(kTyped / 10));
  player.Delay(100);
  player.Delay(5);
  EXPECT_EQ(player.Clock(), kTyped + 105);
  // The clock keeps all 105 ms, but the division drops the odd 5, so the seed is 10 above that of
  // the key.
  EXPECT_EQ(player.TimeOfDaySeed(), static_cast<std::uint32_t>((kTyped + 105) / 10));
}

// A line that cannot be read is counted and skipped. No entry is left to take a time from, and a
// made-up seed would differ between devices.
TEST_F(LogPlayerTest, AnEmptyLogGivesNoSeed) {
  RecordedFeed feed({"not an entry"});
  LogPlayer player(host, feed);
  EXPECT_THROW(player.TimeOfDaySeed(), LogEnded);
  EXPECT_EQ(player.Dropped(), 1u);
}

// A wait of 2 s from the clock at 10 s: a key that may answer, ordered before 12 s, ends it at once;
// anything ordered at 12 s or later, or the log's end, says that none came, and the clock runs on to 12 s.
TEST_F(LogPlayerTest, AWaitWithATimeLimitIsSettledByTheLog) {
  // Each case begins with player 1 on device "a" and the clock at 10000, which puts the limit at
  // 12000.
  struct Case {
    const char* what;
    Question question;
    std::vector<std::string> entries;  // after the name of player 1, typed on "a" and ended at 10 s
    bool keyCame;
    std::size_t waits;  // the times the player asked the relay for the time
  };
  // An entry that settles nothing leads to a second request: the tick at 11000 neither answers nor
  // reaches the limit, and b's 'Y' may not answer a question put to a's player. A key typed at
  // 9500, before the wait began, counts at once.
  const Case cases[] = {
      {"a key before the limit", Question::roundEnd, {KeyLine(3, "b", 11999, 'x')}, true, 1},
      {"a key at the limit", Question::roundEnd, {KeyLine(3, "b", 12000, 'x')}, false, 1},
      {"a tick after the limit",
       Question::roundEnd,
       {TickLine(3, 12500), KeyLine(4, "b", 12600, 'x')},
       false,
       1},
      {"a tick, then a key in time",
       Question::roundEnd,
       {TickLine(3, 11000), KeyLine(4, "b", 11500, 'x')},
       true,
       2},
      {"a key typed ahead", Question::roundEnd, {KeyLine(3, "b", 9500, 'x')}, true, 1},
      {"a key of another device",
       Question::buying,
       {KeyLine(3, "b", 11000, 'Y'), TickLine(4, 13000)},
       false,
       2},
      {"the player's own key",
       Question::buying,
       {KeyLine(3, "b", 11000, 'Y'), KeyLine(4, "a", 11100, 'N')},
       true,
       2},
      {"the log's end", Question::roundEnd, {}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = {KeyLine(1, "a", 9000, 'A'), KeyLine(2, "a", 10000, '\r')};
    lines.insert(lines.end(), c.entries.begin(), c.entries.end());
    // The false makes the feed live, not catching up on old entries.
    RecordedFeed feed(lines, false);
    LogPlayer player(host, feed);
    Answer(player, Question::playerName, 1);
    // The second read takes the Enter of 10000, which sets the clock; the first made "a" the
    // device of player 1.
    Answer(player, Question::playerName, 1);
    player.Asking(c.question);
    EXPECT_EQ(player.KeyWithin(2000), c.keyCame);
    // A key that came is not yet read, so the clock stays at 10000. Without one it stops at
    // exactly 12000, even when the tick that settled it says 12500.
    EXPECT_EQ(player.Clock(), c.keyCame ? 10000u : 12000u);
    // Each request names the end of the wait as a fixed relay time, not as the time that remains.
    EXPECT_EQ(feed.WaitedFor(), std::vector<std::uint64_t>(c.waits, 12000));
  }
}

// The machine's waits: KeyWithin(0), which shows the screen, is the one a live read of the feed makes.
class WatchedMachine : public HeadlessHost {
 public:
  // Counts and then passes the call on, so the machine still behaves as a plain HeadlessHost.
  bool KeyWithin(unsigned milliseconds) override {
    shown += milliseconds == 0 ? 1 : 0;
    return HeadlessHost::KeyWithin(milliseconds);
  }
  int shown = 0;
};

// The same log is played twice, once as old entries and once live. The game's clock must come out
// equal, or devices that join late would get other seeds; just the effects on the machine may
// differ.
TEST_F(LogPlayerTest, CatchingUpLeavesOutTheMachinesWaitsAndSound) {
  for (const bool catchingUp : {true, false}) {
    WatchedMachine machine;
    RecordedFeed feed({TickLine(1, 0), KeyLine(2, "a", 100, '1')}, catchingUp);
    LogPlayer player(machine, feed);
    // ReadAnswerKey works through the host in use, so the player has to be installed first.
    UseHost(&player);
    EXPECT_EQ(ReadAnswerKey(Question::setupMenu), '1');
    player.Delay(500);
    player.Sound(440);
    // The key's time of 100 plus the delay of 500.
    EXPECT_EQ(player.Clock(), 600u);
    EXPECT_EQ(player.CatchingUp(), catchingUp);
    EXPECT_EQ(machine.Now(), catchingUp ? 0u : 500u);
    EXPECT_EQ(machine.SoundHertz(), catchingUp ? 0 : 440);
    // The log has two entries, the tick and the key, hence two live reads.
    EXPECT_EQ(machine.shown, catchingUp ? 0 : 2) << "the screen shown before each live read of the log";
    EXPECT_EQ(machine.Asked(), std::vector<Question>{Question::setupMenu}) << "the keypad told the question";
  }
  // The players of the loop are gone by now, so the fixture's own host must be put back before
  // anything uses the host again.
  UseHost(&host);
}

TEST_F(LogPlayerTest, TheStateHashCoversTheSavedGameTheRoundAndWhoseTurn) {
  StartGame(2, 2);
  gs.roundNumber = 4;
  gs.currentPlayer = 1;
  const std::uint32_t start = StateHash();
  EXPECT_EQ(StateHashText(start).size(), 8u);
  // Copies the whole state, makes one change, compares and restores, so that every change is
  // measured from the same start and none can hide another.
  const auto changed = [start](auto&& change) {
    const GameState before = gs;
    change();
    const bool differs = StateHash() != start;
    gs = before;
    return differs;
  };
  EXPECT_TRUE(changed([] { gs.cash[2] = WrapAdd(gs.cash[2], 1); }));
  EXPECT_TRUE(changed([] { gs.roundNumber = 5; }));
  EXPECT_TRUE(changed([] { gs.currentPlayer = 2; }));
  EXPECT_TRUE(changed([] { gs.owner[3] = 1; }));
  EXPECT_TRUE(changed([] { gs.playerName[1] = "P9"; }));
  // What the round's end does not keep.
  EXPECT_FALSE(changed([] { gs.diceTotal = 11; }));
  EXPECT_FALSE(changed([] { gs.messageText = "x"; }));
  // Eight lowercase digits with the leading zero kept, the same form that a hash entry carries in
  // the log.
  EXPECT_EQ(StateHashText(0x0badf00d), "0badf00d");
}

// Hash entries are taken in on the way to a key: the first Enter lies behind b's hash, the second
// behind c's.
TEST_F(LogPlayerTest, TheOtherDevicesHashesAreComparedAtEachRoundsEnd) {
  StartGame(2, 2);
  gs.roundNumber = 1;
  RecordedFeed feed({TickLine(1, 0)});
  LogPlayer probe(host, feed);
  // A separate player works out the true hash of round 1, so the script can quote it without a
  // fixed number.
  const std::uint32_t first = probe.RoundEnded();
  RecordedFeed hashes({FormatLogEntry({1, "b", 10, EntryKind::hash, 0, 1, first}), KeyLine(2, "a", 11, '\r'),
                       FormatLogEntry({3, "c", 12, EntryKind::hash, 0, 2, first}),
                       KeyLine(4, "a", 13, '\r')});
  LogPlayer player(host, hashes);
  EXPECT_EQ(player.RoundEnded(), first);
  EXPECT_EQ(Answer(player, Question::roundEnd, 2), '\r');
  EXPECT_FALSE(player.FirstOutOfStep().has_value()) << "b agrees on round 1; round 2 is still to come";
  gs.roundNumber = 2;
  // The round number is part of the hash, so this differs from the first. Entry 3 gives the first
  // hash for round 2, which puts c out of step.
  const std::uint32_t second = player.RoundEnded();
  EXPECT_EQ(Answer(player, Question::roundEnd, 2), '\r');
  ASSERT_TRUE(player.FirstOutOfStep().has_value());
  EXPECT_EQ(player.FirstOutOfStep()->round, 2);
  EXPECT_EQ(player.FirstOutOfStep()->device, "c");
  EXPECT_EQ(player.FirstOutOfStep()->theirs, first);
  EXPECT_EQ(player.FirstOutOfStep()->ours, second);
  EXPECT_EQ(player.RoundHashes().size(), 2u);
}

// Of two devices that differ, the one whose hash the log holds first is in step: every device agrees on it.
TEST_F(LogPlayerTest, TheRoomsHashOfARoundIsTheFirstInTheLog) {
  StartGame(2, 2);
  gs.roundNumber = 1;
  RecordedFeed probeFeed({TickLine(1, 0)});
  const std::uint32_t ours = LogPlayer(host, probeFeed).RoundEnded();
  // Flipping the lowest bit gives a value that is sure to differ.
  const std::uint32_t other = ours ^ 1u;
  struct Case {
    std::uint32_t first, second;
    bool outOfStep;
  };
  // In the last case both others agree against this device; in the first a lone later difference
  // changes nothing.
  for (const Case& c : {Case{ours, other, false}, Case{other, ours, true}, Case{other, other, true}}) {
    RecordedFeed feed({FormatLogEntry({1, "b", 10, EntryKind::hash, 0, 1, c.first}),
                       FormatLogEntry({2, "c", 11, EntryKind::hash, 0, 1, c.second}),
                       KeyLine(3, "a", 12, '\r')});
    LogPlayer player(host, feed);
    player.RoundEnded();
    EXPECT_EQ(Answer(player, Question::roundEnd, 2), '\r');
    ASSERT_EQ(player.FirstOutOfStep().has_value(), c.outOfStep) << c.first << " then " << c.second;
    if (c.outOfStep) {
      // The entry that came first is the one reported, even where c sent the same hash.
      EXPECT_EQ(player.FirstOutOfStep()->device, "b");
    }
  }
}

// Once devices play the players, a hash of a device that plays nobody, or of a round the game has not
// reached, is not the room's: a device in the room that gives a wrong one first stops nobody.
TEST_F(LogPlayerTest, AWrongHashOfADeviceThatPlaysNobodyOrOfARoundAheadIsPassedOver) {
  StartGame(2, 2);
  // The hash covers whose turn it is. The probe must therefore use the player that the answers
  // below set, or even the right hashes would not match.
  gs.currentPlayer = 1;
  RecordedFeed probeFeed({TickLine(1, 0)});
  LogPlayer probe(host, probeFeed);
  gs.roundNumber = 1;
  const std::uint32_t first = probe.RoundEnded();
  gs.roundNumber = 2;
  const std::uint32_t second = probe.RoundEnded();
  struct Case {
    std::string device;
    std::int16_t round;
    bool outOfStep;
  };
  for (const Case& c : {Case{"x", 1, false}, Case{"a", 2, false}, Case{"a", 1, true}}) {
    // The wrong hash could equal one of the two true ones only if the other were all ones. The
    // right hashes of a follow in entries 4 and 6, so a wrong one that is passed over leaves the
    // game in step, while one that counts settles round 1 before entry 4 is reached.
    RecordedFeed feed({KeyLine(1, "a", 10, 'A'), KeyLine(2, "a", 11, '\r'),
                       FormatLogEntry({3, c.device, 12, EntryKind::hash, 0, c.round, ~(first ^ second)}),
                       FormatLogEntry({4, "a", 13, EntryKind::hash, 0, 1, first}), KeyLine(5, "a", 14, '\r'),
                       FormatLogEntry({6, "a", 15, EntryKind::hash, 0, 2, second}),
                       KeyLine(7, "a", 16, '\r')});
    LogPlayer player(host, feed);
    // The probe, and each pass of this loop, leaves the round at 2.
    gs.roundNumber = 1;
    // Typing the name makes "a" the device of player 1; from then on a hash from "x", which plays
    // nobody, does not count.
    EXPECT_EQ(Answer(player, Question::playerName, 1), 'A');
    EXPECT_EQ(Answer(player, Question::playerName, 1), '\r');
    player.RoundEnded();
    EXPECT_EQ(Answer(player, Question::roundEnd, 1), '\r');
    gs.roundNumber = 2;
    player.RoundEnded();
    EXPECT_EQ(Answer(player, Question::roundEnd, 1), '\r');
    EXPECT_EQ(player.FirstOutOfStep().has_value(), c.outOfStep) << c.device << " round " << c.round;
  }
}

}  // namespace
