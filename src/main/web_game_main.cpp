// The game on its web page: the native program's sequence, its end shown on the page, and the game in play
// kept at every round's end for the page's next visit. In a room (the page's address names one) the game
// plays the room's log, and the room is its resume point.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "data/cp437.h"
#include "data/game_state.h"
#include "data/halt.h"
#include "flow/play_game.h"
#include "flow/resume_point.h"
#include "online/log_player.h"
#include "platform/web/web_computer_pace.h"
#include "platform/web/web_host.h"
#include "platform/web/web_play_directory.h"
#include "platform/web/web_program_end.h"
#include "platform/web/web_resume_offer.h"
#include "platform/web/web_room.h"
#include "players/computer_players.h"
#include "screen/graphics/host.h"
#include "screen/question.h"

namespace {

// The web host under a room's LogPlayer, which shows the screen with KeyWithin(0) before each read of the
// log: the host takes such a wait that ends without a key as the question answered without the keyboard,
// so the question still waiting is told it again at each of them.
class RoomMachine : public Host {
 public:
  explicit RoomMachine(Host& machine) : machine_(machine) {}

  bool OpenGraphics(std::string& reason) override { return machine_.OpenGraphics(reason); }
  void CloseGraphics() override { machine_.CloseGraphics(); }
  std::uint8_t ReadKey() override { return machine_.ReadKey(); }
  bool KeyPressed() override { return machine_.KeyPressed(); }
  bool KeyWithin(unsigned milliseconds) override {
    if (asked_) machine_.Asking(*asked_);
    return machine_.KeyWithin(milliseconds);
  }
  void Delay(unsigned milliseconds) override { machine_.Delay(milliseconds); }
  void Sound(unsigned hertz) override { machine_.Sound(hertz); }
  void NoSound() override { machine_.NoSound(); }
  std::uint32_t TimeOfDaySeed() override { return machine_.TimeOfDaySeed(); }
  void Asking(Question question) override {
    asked_ = question;
    machine_.Asking(question);
  }

 private:
  Host& machine_;
  std::optional<Question> asked_;
};

// The room's log as the page gives it; before each wait the page is told whose turn it is and who plays
// whom, and a device found out of step plays the log again.
class WebRoomFeed : public LogFeed {
 public:
  void Watch(const LogPlayer& player) { player_ = &player; }

  std::optional<std::string> Next() override {
    if (player_ != nullptr) TellPage(*player_);
    const bool wasCatchingUp = RoomCatchingUp();
    std::string entry = NextRoomEntry();
    // The entry that ends the catching up: the page says so at once, not at the next read, which may come
    // only after the turn's steps and dice, played live.
    if (player_ != nullptr && wasCatchingUp && !RoomCatchingUp()) TellPage(*player_);
    return entry;
  }
  bool CatchingUp() const override { return RoomCatchingUp(); }
  void WaitingForTime(std::uint64_t relayMs) override { WantRoomTick(relayMs); }

 private:
  void TellPage(const LogPlayer& player) {
    if (player.FirstOutOfStep() && !outOfStep_) {
      outOfStep_ = true;
      RoomOutOfStep(player.FirstOutOfStep()->round);
    }
    const bool catchingUp = RoomCatchingUp();
    std::string turn;
    if (!catchingUp && !player.MayAnswerNow(OwnRoomDevice()) && gs.currentPlayer >= 1 &&
        gs.currentPlayer <= kMaxPlayers) {
      turn = Cp437ToUtf8(gs.playerName[gs.currentPlayer].str()) + "'s turn";
    }
    std::string players;
    const PlayedBy& playedBy = player.Players();
    for (std::size_t p = 1; p <= gs.playerCount && p < playedBy.size(); ++p) {
      if (gs.playerName[p].str().empty() && playedBy[p].empty()) continue;
      players += std::to_string(p) + '\t' + playedBy[p] + '\t' + Cp437ToUtf8(gs.playerName[p].str()) + '\t' +
                 (gs.isOut[p] != 0 ? "out" : "in") + '\n';
    }
    ShowRoom(catchingUp, turn, players);
  }

  const LogPlayer* player_ = nullptr;
  bool outOfStep_ = false;
};

WebRoomFeed roomFeed;
LogPlayer* roomPlayer = nullptr;
std::int16_t publishedRound = 0;

// The state's hash compared with the room's once a round, and published live: a device catching up
// replays rounds whose hashes the log holds already (and would give them faster than the relay takes).
void RoomRoundEnded() {
  if (gs.roundNumber == publishedRound) return;
  publishedRound = gs.roundNumber;
  const std::uint32_t hash = roomPlayer->RoundEnded();
  if (!roomPlayer->CatchingUp()) PublishRoundHash(gs.roundNumber, hash);
}

}  // namespace

int main() {
  EnterPlayDirectory();
  const auto host = MakeWebHost();
  const bool inRoom = JoinWebRoom();
  RoomMachine roomMachine(*host);
  LogPlayer player(roomMachine, roomFeed);
  if (inRoom) {
    roomFeed.Watch(player);
    roomPlayer = &player;
    UseHost(&player);
  } else {
    UseHost(host.get());
  }
  ComputerPlayers computerPlayers;
  UseAnswerer(&computerPlayers);
  FollowComputerPace(SetComputerPace);
  try {
    if (inRoom) {
      PlayGame(RoomRoundEnded);
    } else {
      // A closed tab loses no more than the round in play: the game is kept at the end of every round, in
      // a resume point of the tab's own.
      UseResumePointFile(ClaimResumePointFile());
      const auto kept = KeptResumePoint();
      if (kept && OfferResume(kept->gameName, kept->players, kept->nextRound)) {
        ResumeGame(KeepResumePoint);
      } else {
        PlayGame(KeepResumePoint);
      }
    }
    ShowProgramEnd("The game has ended.");
  } catch (const ProgramHalt& halt) {
    RunExitHandler();
    ShowProgramEnd(halt.report.empty() ? "The game has ended." : halt.report);
  } catch (const std::exception& error) {
    RunExitHandler();
    ShowProgramEnd(std::string("The game stopped: ") + error.what());
  }
  return 0;
}
