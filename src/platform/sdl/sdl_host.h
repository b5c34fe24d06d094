#pragma once
// The host of the real game: an SDL2 window, its keyboard and the speaker as a square wave.

#include <memory>

#include "screen/graphics/host.h"

std::unique_ptr<Host> MakeSdlHost();
