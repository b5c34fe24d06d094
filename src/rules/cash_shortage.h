#pragma once
// A player with negative cash borrows against its streets or sells one; the bank refusing, it goes out.

// One step of settling the current player's negative cash; the round loop repeats it while needed.
void CashShortage();
// The current player goes out: its streets on the board are freed and its marks and line taken away.
void DeclareBankrupt();
