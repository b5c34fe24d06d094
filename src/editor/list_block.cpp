/*
 * Lists four names starting at editor.blockFirst on rows 13 to 16, so EditBlocks sets that field
 * first.
 */
#include "editor/editor_state.h"
#include "editor/screen_position.h"
#include "editor/street_editor.h"

void ListBlock() {
  Window(1, 13, 79, 24);
  ClrScr();
  for (int n = 1; n <= 4; ++n) {
    GotoScreenXY(34, 12 + n);
    Write(n);
    Write(") ");
    Write(editor.streetNames[static_cast<std::size_t>(editor.blockFirst + n - 1)].str());
    WriteLn();
  }
}
