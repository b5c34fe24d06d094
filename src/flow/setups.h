#pragma once
// Games set up before the first round: every square's owner and buildings typed in, or dealt at random.

// A new game, then each player's starting cash and bank loan.
void EnterPlayerMoney();
void ManualSetup();
void RandomSetup();
