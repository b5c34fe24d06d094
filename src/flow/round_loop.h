#pragma once
// One round: the header, the turn of every player still in, the winner, the closing prompt.

// What a program adds at the end of every round (the web page keeps its resume point): run as the closing
// prompt appears and again once it is answered; none natively.
using RoundEndHook = void (*)();

// roundEnded runs as the closing prompt appears, before its key.
void PlayRound(RoundEndHook roundEnded = nullptr);
// The turn of currentPlayer.
void PlayTurn();
