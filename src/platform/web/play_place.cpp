/*
 * Gives an empty string as the play place on the web page.
 */
#include "data/play_place.h"

std::string PlayPlace() {
  return {};
}
