#pragma once
// Who may answer a question in a room, from the questions' table: a question of a player's own turn only
// the device that plays that player, which is the device that typed the first key of the player's name at
// "Players name"; every other question the room's first key, whichever device gave it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_state.h"
#include "screen/question.h"

// The device that plays each player, by player number; empty while no device has named the player (a
// game loaded from a file), whose questions are then anyone's.
using PlayedBy = std::array<std::string, kMaxPlayers + 1>;

// The one device that may answer question while currentPlayer is in play, or none when any device may.
std::optional<std::string_view> OnlyAnswerer(Question question, std::uint8_t currentPlayer,
                                             const PlayedBy& playedBy);
bool MayAnswer(Question question, std::uint8_t currentPlayer, const PlayedBy& playedBy,
               std::string_view device);
