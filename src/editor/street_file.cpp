/*
 * Ties the editor's table to the street names file, writing it only when namesChanged was set
 * since loading.
 */
#include "data/street_names.h"
#include "editor/editor_state.h"
#include "editor/street_editor.h"

void LoadStreetNames() {
  editor.namesChanged = false;
  LoadStreetNamesFile(editor.streetNames);
}

void SaveStreetNames() {
  if (editor.namesChanged) SaveStreetNamesFile(editor.streetNames);
}
