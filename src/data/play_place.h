#pragma once
// Where the play directory is, in words for the player. The build picks the implementation, as for
// sync_directory.h: the current directory natively (the home directory written as ~), nothing in the
// browser, whose page tells of its own storage.

#include <string>

std::string PlayPlace();
