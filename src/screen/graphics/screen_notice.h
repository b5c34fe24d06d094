#pragma once
// A host's word to the player about something outside the game (a screenshot that could not be saved):
// one line over the foot of the shown picture, white on red. The game's framebuffer is left as it is.

#include <string_view>

#include "screen/graphics/framebuffer.h"

constexpr int kNoticeTop = kScreenHeight - 11;

// The screen as shown with the notice over its foot; the text is cut at the screen's right edge.
Framebuffer WithNotice(const Framebuffer& screen, std::string_view text);
