#pragma once

#include "screen/text/text_screen.h"

// Places the cursor at a whole-screen position that lies in the current window.
inline void GotoScreenXY(int x, int y) {
  GotoXY(x - TextScreen().windowLeft + 1, y - TextScreen().windowTop + 1);
}
