#pragma once
// Files brought into the play directory from outside (the browser page's uploads): saved games under the
// names the game gives them, and STREETS.DAT. A file is taken only when the game would read it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A name the game gives a saved game: "GAME", a game name of the characters "0" to "z" and ".pty", cut
// to 12 characters (GAME7.pty, GAMEABCDE.pt, GAMEABCDEFGH), in any case, as DOS wrote them (GAME7.PTY).
// Never a path.
bool IsSavedGameFileName(std::string_view name);

// Why the file may not be stored under the name (a message for the user), or empty when it may: a saved
// game of 439 bytes whose record passes the game's checks, or STREETS.DAT of 845 bytes. The whole name
// counts: one with a NUL, a slash or any character the game does not give its files is refused.
std::string UploadRefusal(std::string_view name, std::span<const std::uint8_t> bytes);
