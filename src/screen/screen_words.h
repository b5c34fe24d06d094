#pragma once
// The screen in words for a person who cannot see it: what the message panel says, the title deed, the
// lucky dip, whose turn it is and the dice thrown. Kept from the texts the game draws and the areas it
// fills over them, never read back from pixels.

#include <array>
#include <string>
#include <vector>

#include "screen/graphics/graph.h"
#include "screen/panels.h"

// Each part's lines, blanks at their ends taken off and empty lines left out, joined by '\n', in UTF-8.
struct Words {
  std::string message;  // panel 3: the message and the question
  std::string deed;     // panel 6: the title deed
  std::string dip;      // panel 5: the lucky dip
  std::string turn;     // the status line of the player whose turn it is: "Turn: Ann, cash $ 800"
  std::string dice;     // the dice on the screen: "Dice: 3 and 4"
  bool operator==(const Words&) const = default;
};

// Watches the drawing while it lives (one at a time).
class ScreenWords : public DrawingWatcher {
 public:
  ScreenWords();
  ~ScreenWords() override;
  ScreenWords(const ScreenWords&) = delete;
  ScreenWords& operator=(const ScreenWords&) = delete;

  Words Now() const;

  void Drew(const DrawnText& text) override;
  void Filled(int left, int top, int right, int bottom, int color) override;

 private:
  // The panels and die faces whose texts make the words.
  enum Area { status, message, dip, deed, die1, die2, areaCount };
  struct Shown {
    int x, y, color;
    std::string text;
  };

  std::vector<std::string> Lines(Area area) const;

  std::array<PanelRect, areaCount> areas_;
  std::array<std::vector<Shown>, areaCount> shown_;
  // The fill under each status line's cash: red when it is negative.
  std::array<bool, 6> negative_{};
};
