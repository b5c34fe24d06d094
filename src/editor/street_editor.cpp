/*
 * Loads, edits and saves in that order, then restores the full window before clearing.
 */
#include "editor/street_editor.h"

#include "screen/text/text_screen.h"

void StreetEditor() {
  ShowBanner();
  LoadStreetNames();
  EditBlocks();
  SaveStreetNames();
  Window(1, 1, kTextColumns, kTextRows);
  ClrScr();
}
