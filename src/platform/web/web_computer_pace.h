#pragma once
// The page's choice of the computer players' pace (the bar's "Fast computer"), handed to whatever paces
// them: the platform knows nothing of the players, so the program's main gives the setter.

using ComputerPaceSetter = void (*)(unsigned percent);

// Calls setter with the page's choice now, and again at every change of it.
void FollowComputerPace(ComputerPaceSetter setter);
