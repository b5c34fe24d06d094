#pragma once
// The page's offer to resume the game its last tab left in play (page/resume.js).

#include <string>

// Shows the offer and waits for the choice: true to resume the game named gameName at round nextRound,
// false for a new start.
bool OfferResume(const std::string& gameName, int nextRound);
