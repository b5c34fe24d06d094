/*
 * Keeps the texts drawn on the status line, the message, deed and dip panels and the two die faces
 * for as long as no fill covers them, and puts them into words on request. Drew files a text under
 * the area its origin lies in, Filled drops the texts whose origin it covers, and Now sorts and
 * joins what remains. Nothing drawn before the constructor registers the object is known to it.
 */
#include "screen/screen_words.h"

#include <algorithm>
#include <string_view>

#include "data/cp437.h"
#include "data/game_state.h"
#include "screen/panels.h"

namespace {

// The status line's fields, relative to panel 2 (DrawPlayerLine): the name, the cash and its bar.
constexpr int kNameX = 1;
constexpr int kCashX = 80;
constexpr int kStatusLineHeight = 10;
constexpr int kTurnColour = 15;
constexpr int kNegativeColour = 4;

// The face of die d, 1 or 2 (ThrowDice's viewport).
PanelRect DieFace(std::size_t d) {
  return {diceBoxX + 3, diceBoxY[d] + 2, diceBoxX + 49, diceBoxY[d] + 44};
}

bool Inside(const PanelRect& r, int x, int y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

}  // namespace

// The rectangles stand in the order of Area, because the enum indexes both areas_ and shown_.
ScreenWords::ScreenWords()
    : areas_{PanelArea(2), PanelArea(3), PanelArea(5), PanelArea(6), DieFace(1), DieFace(2)} {
  WatchDrawing(this);
}

ScreenWords::~ScreenWords() {
  WatchDrawing(nullptr);
}

void ScreenWords::Drew(const DrawnText& text) {
  for (std::size_t area = 0; area < areas_.size(); ++area) {
    if (!Inside(areas_[area], text.x, text.y)) continue;
    // A text drawn at a place overwrites the one there (a name being typed grows in place).
    auto& texts = shown_[area];
    std::erase_if(texts, [&](const Shown& s) { return s.x == text.x && s.y == text.y; });
    texts.push_back({text.x, text.y, text.color, text.text});
    return;
  }
}

void ScreenWords::Filled(int left, int top, int right, int bottom, int color) {
  const PanelRect fill{left, top, right, bottom};
  // A text stands or falls by its origin: a fill over its tail alone leaves it, one over its start
  // removes it whole.
  for (auto& texts : shown_) std::erase_if(texts, [&](const Shown& s) { return Inside(fill, s.x, s.y); });
  const PanelRect& lines = areas_[status];
  for (std::size_t row = 0; row < negative_.size(); ++row) {
    // The bar's colour carries the sign. For row 2 the point tested is 80 right and 20 down from
    // the panel's corner, and a later fill there in another colour clears the flag.
    if (Inside(fill, lines.x1 + kCashX, lines.y1 + kStatusLineHeight * static_cast<int>(row))) {
      negative_[row] = color == kNegativeColour;
    }
  }
}

std::vector<std::string> ScreenWords::Lines(Area area) const {
  // A copy, so that sorting leaves the stored texts in drawing order.
  auto texts = shown_[static_cast<std::size_t>(area)];
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Shown& a, const Shown& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < texts.size();) {
    std::string line;
    const int y = texts[i].y;
    for (; i < texts.size() && texts[i].y == y; ++i) {
      const std::string part = Trimmed(Cp437ToUtf8(texts[i].text));
      if (part.empty()) continue;
      if (!line.empty()) line += ' ';
      line += part;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

Words ScreenWords::Now() const {
  Words words{Joined(Lines(message)), Joined(Lines(deed)), Joined(Lines(dip)), {}, {}};
  const PanelRect& panel = areas_[status];
  for (const Shown& name : shown_[status]) {
    if (name.x != panel.x1 + kNameX || name.color != kTurnColour) continue;
    // Name and cash are paired by row, not by exact height: offsets 21 and 23 both give row 2.
    const int row = (name.y - panel.y1) / kStatusLineHeight;
    std::string cash;
    for (const Shown& s : shown_[status]) {
      if (s.x == panel.x1 + kCashX && (s.y - panel.y1) / kStatusLineHeight == row) cash = Trimmed(s.text);
    }
    if (!words.turn.empty()) words.turn += '\n';
    words.turn += "Turn: " + Trimmed(Cp437ToUtf8(name.text));
    if (!cash.empty()) {
      const bool negative =
          row >= 0 && row < static_cast<int>(negative_.size()) && negative_[static_cast<std::size_t>(row)];
      words.turn += ", cash $ " + std::string(negative ? "-" : "") + cash;
    }
  }
  // Each text on a die face counts as one pip, so the old face must be filled over before a new
  // one is drawn.
  const std::size_t pips1 = shown_[die1].size(), pips2 = shown_[die2].size();
  if (pips1 > 0 && pips2 > 0) words.dice = "Dice: " + std::to_string(pips1) + " and " + std::to_string(pips2);
  return words;
}
