#pragma once
// A throw above 10 draws one of six events for the current player, shown in the lucky dip box.

void LuckyDip();
