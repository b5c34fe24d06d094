/*
 * Runs the text screen on a curses terminal. ReadKey drives it: while no bytes are queued, it
 * draws the screen with Show, waits in AwaitKey and queues the bytes of the key that came. From a
 * successful Open until Close, SIGINT stays blocked except inside AwaitKey; its handler only sets
 * a flag, which ReadKey turns into ProgramHalt.
 */
#include "platform/ncurses/ncurses_host.h"

#include <curses.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "data/cp437.h"
#include "data/halt.h"
#include "platform/ncurses/curses_colours.h"
#include "platform/ncurses/curses_keys.h"

namespace {

// Nothing sets this back to 0, so after one SIGINT ReadKey halts as soon as its queue is empty.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int) {
  interrupted = 1;
}

sigset_t InterruptOnly() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

bool NcursesHost::Open(std::string& reason) {
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    reason = "streetedit must be started in a terminal.";
    return false;
  }
  // newterm returns null on failure, where initscr would end the program.
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr) {
    reason = "streetedit cannot use this terminal (TERM is not set or not known).";
    return false;
  }
  // COLS and LINES hold the terminal's size only after newterm. Close finds catching_ still false
  // here and leaves the signals alone.
  if (COLS < kTextColumns || LINES < kTextRows) {
    reason = "streetedit needs a terminal of at least 80 x 25 characters (this one: " + std::to_string(COLS) +
             " x " + std::to_string(LINES) + ").";
    Close();
    return false;
  }
  cbreak();
  noecho();
  // Enter then arrives as carriage return, not as newline.
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) start_color();
  CatchInterrupt();
  return true;
}

// Ctrl+C only sets a flag, and it is let through only while a key is awaited: the read ends with EINTR and
// ReadKey leaves; drawing is never cut short. Without SA_RESTART the read is not resumed.
void NcursesHost::CatchInterrupt() {
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  const sigset_t interrupt = InterruptOnly();
  // Blocked before the handler is in place, so a SIGINT from here on stays pending until AwaitKey.
  sigprocmask(SIG_BLOCK, &interrupt, nullptr);
  sigaction(SIGINT, &action, &formerInterrupt_);
  catching_ = true;
}

void NcursesHost::Close() {
  if (terminal_ == nullptr) return;
  endwin();
  delscreen(terminal_);
  terminal_ = nullptr;
  if (!catching_) return;
  // The former action returns before the unblocking, so a SIGINT still pending goes to it and not
  // to NoteInterrupt.
  sigaction(SIGINT, &formerInterrupt_, nullptr);
  const sigset_t interrupt = InterruptOnly();
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  catching_ = false;
}

int NcursesHost::AwaitKey(wint_t& key) {
  const sigset_t interrupt = InterruptOnly();
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);  // delivers one that came while drawing
  errno = 0;
  int status = ERR;
  // If the unblocking delivered a signal, its handler has already run and nothing would end
  // get_wch; EINTR is reported instead.
  if (interrupted == 0) {
    status = get_wch(&key);
  } else {
    errno = EINTR;
  }
  // ReadKey tests errno, which sigprocmask may overwrite.
  const int readError = errno;
  sigprocmask(SIG_BLOCK, &interrupt, nullptr);
  errno = readError;
  return status;
}

// Pairs are made on first use and numbered from 1, as 0 is the terminal's default pair and marks
// an unmade entry. With 64 pairs, 63 colour bytes get their own and later ones get 0.
short NcursesHost::PairFor(std::uint8_t colours) {
  if (!has_colors()) return 0;
  short& pair = pairs_[colours];
  if (pair == 0 && pairsMade_ + 1 < COLOR_PAIRS) {
    const CursesColours shown = CursesColoursOf(colours, COLORS);
    pair = ++pairsMade_;
    init_pair(pair, shown.foreground, shown.background);
  }
  return pair;
}

void NcursesHost::Show(const TextScreenState& screen) {
  // The terminal may have shrunk since Open.
  const int rows = LINES < kTextRows ? LINES : kTextRows;
  const int columns = COLS < kTextColumns ? COLS : kTextColumns;
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= columns; ++x) {
      const TextCell& cell = screen.At(x, y);
      // Glyph 0 would end the string given to setcchar.
      const char32_t shown = cell.glyph == 0 ? U' ' : kCp437ToUnicode[cell.glyph];
      const wchar_t text[2] = {static_cast<wchar_t>(shown), L'\0'};
      const bool bold = CursesColoursOf(cell.colours, has_colors() ? COLORS : 0).bold;
      cchar_t wide{};
      setcchar(&wide, text, bold ? A_BOLD : A_NORMAL, PairFor(cell.colours), nullptr);
      mvadd_wch(y - 1, x - 1, &wide);  // the bottom right cell is drawn but reports an error
    }
  }
  move(screen.cursorY - 1, screen.cursorX - 1);
  refresh();
}

std::uint8_t NcursesHost::ReadKey(const TextScreenState& screen) {
  while (pending_.empty()) {
    if (interrupted != 0) throw ProgramHalt{0, {}};
    Show(screen);
    wint_t key = 0;
    const int status = AwaitKey(key);
    if (interrupted != 0) throw ProgramHalt{0, {}};
    if (status == ERR) {
      if (errno == EINTR) continue;
      throw ProgramHalt{1, "streetedit: the terminal gives no more keys."};
    }
    if (status == KEY_CODE_YES && key == KEY_RESIZE) continue;
    // A key may give several bytes, handed out by later calls without redrawing, or none, and then
    // the wait goes on.
    for (const std::uint8_t byte : KeyBytes(status, key)) pending_.push_back(byte);
  }
  const std::uint8_t byte = pending_.front();
  pending_.pop_front();
  return byte;
}
