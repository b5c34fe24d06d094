#pragma once
// Everything the street editor keeps while it runs.

#include <cstdint>

#include "data/street_names.h"

struct EditorState {
  StreetNames streetNames;
  bool namesChanged = false;    // set when an accepted name differs from the one it replaces
  std::uint8_t blockFirst = 0;  // first and last entry of the block being edited
  std::uint8_t blockLast = 0;
};

extern EditorState editor;
