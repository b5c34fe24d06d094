#pragma once
// The end of a page's program: the screen gives way to readable text (the lines the program printed,
// then the given one) and a button that starts the page again. Shared by the game's and the editor's pages.

#include <string>

void ShowProgramEnd(const std::string& text);
