#pragma once
// The turn's statement for a player with a bank loan: interest out of cash, then paying some back.

void BankStatement();
