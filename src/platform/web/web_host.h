#pragma once
// The host of the game's web page: the canvas#screen, the page's keyboard and the speaker through Web
// Audio. Waits give the browser back its loop (ASYNCIFY).

#include <memory>

#include "screen/graphics/host.h"

std::unique_ptr<Host> MakeWebHost();
