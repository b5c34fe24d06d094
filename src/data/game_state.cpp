/*
 * Defines the single game state, which starts from the defaults in its declaration.
 */
#include "data/game_state.h"

GameState gs;
