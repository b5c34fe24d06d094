#pragma once
// The text screen as UTF-8 text: its 25 rows of 80 characters (code page 437 shown as Unicode), each row
// without its trailing blanks and ended by a newline.

#include <string>

#include "screen/text/text_screen.h"

std::string ScreenText(const TextScreenState& screen);
