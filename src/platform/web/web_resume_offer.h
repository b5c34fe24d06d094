#pragma once
// The page's side of the resume point (page/resume.js): each tab keeps its own, and the page offers the
// game a closed tab left in play.

#include <string>
#include <vector>

// The file (below the play directory) of this tab's resume point, which the page chose before the game
// starts: the tab's own, or that of a tab no longer open.
std::string ClaimResumePointFile();

// Shows the offer and waits for the choice: true to resume the game named gameName (empty: one never
// saved) of the players (their names in code page 437) at round nextRound, false for a new start.
bool OfferResume(const std::string& gameName, const std::vector<std::string>& players, int nextRound);
