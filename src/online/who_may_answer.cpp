/*
 * Turns the table's answer for a question into one device or none, where none lets any device
 * answer. MayAnswer only compares a device with that result, so both share one rule.
 */
#include "online/who_may_answer.h"

#include "screen/question_table.h"

namespace {

// The view points into playedBy and holds only until that name changes. The range test comes first
// because player is the array index.
std::optional<std::string_view> DeviceOf(std::uint8_t player, const PlayedBy& playedBy) {
  if (player < 1 || player > kMaxPlayers || playedBy[player].empty()) return std::nullopt;
  return playedBy[player];
}

}  // namespace

std::optional<std::string_view> OnlyAnswerer(Question question, std::uint8_t currentPlayer,
                                             const PlayedBy& playedBy) {
  switch (WhoMayAnswer(question)) {
    case OnlineAnswerer::currentPlayer:
      return DeviceOf(currentPlayer, playedBy);
    case OnlineAnswerer::gameSetter:
      // The rest of a name comes from the device that began it.
      if (question == Question::playerName) return DeviceOf(currentPlayer, playedBy);
      return std::nullopt;
    case OnlineAnswerer::anyone:
      return std::nullopt;
  }
  return std::nullopt;
}

bool MayAnswer(Question question, std::uint8_t currentPlayer, const PlayedBy& playedBy,
               std::string_view device) {
  const auto only = OnlyAnswerer(question, currentPlayer, playedBy);
  return !only || *only == device;
}
