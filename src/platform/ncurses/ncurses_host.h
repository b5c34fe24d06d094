#pragma once
// The text screen on the terminal, through ncursesw: the cells drawn as their Unicode characters in the
// terminal's colours, the keys read as wide characters and turned into PC key bytes. Ctrl+C (SIGINT) while it
// is open leaves the program as Q does, without saving: ReadKey ends it with exit status 0.

#include <signal.h>

#include <array>
#include <cstdint>
#include <cwchar>
#include <deque>
#include <string>

#include "screen/text/text_screen.h"

struct screen;

class NcursesHost : public TextHost {
 public:
  // Takes over the terminal. Fails with the reason when there is none, or when it has fewer than
  // 80 x 25 cells; the terminal is then left as it was.
  bool Open(std::string& reason);
  // Gives the terminal back; does nothing when it is not open.
  void Close();

  std::uint8_t ReadKey(const TextScreenState& screen) override;

 private:
  void CatchInterrupt();
  // get_wch with SIGINT let through; ERR with errno EINTR when one came.
  int AwaitKey(wint_t& key);
  void Show(const TextScreenState& screen);
  short PairFor(std::uint8_t colours);

  struct screen* terminal_ = nullptr;
  std::array<short, 256> pairs_{};  // colour pair of each colour byte, 0 while none is made
  short pairsMade_ = 0;
  std::deque<std::uint8_t> pending_;
  struct sigaction formerInterrupt_ {};
  bool catching_ = false;
};
