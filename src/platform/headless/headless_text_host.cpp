/*
 * Feeds scripted keys to a text program and reads the shared text screen back as strings; when the
 * keys run out, the exception carries the cursor position and the rows that are not blank.
 */
#include "platform/headless/headless_text_host.h"

#include <algorithm>

HeadlessTextHost::HeadlessTextHost() {
  // Clears what an earlier test left on the shared screen.
  ResetTextScreen();
  UseTextHost(this);
}

HeadlessTextHost::~HeadlessTextHost() {
  UseTextHost(nullptr);
}

void HeadlessTextHost::TypeKeys(std::string_view bytes) {
  for (const char c : bytes) keys_.push_back(static_cast<std::uint8_t>(c));
}

std::string HeadlessTextHost::TextAt(int x, int y, int length) {
  std::string text;
  // Columns count from 1 and the text stops at the right edge: x 78 with length 5 gives three
  // characters.
  for (int column = x; column < std::min(x + length, kTextColumns + 1); ++column) {
    text.push_back(static_cast<char>(TextScreen().At(column, y).glyph));
  }
  return text;
}

std::string HeadlessTextHost::Row(int y) {
  return TextAt(1, y, kTextColumns);
}

std::uint8_t HeadlessTextHost::ReadKey(const TextScreenState& screen) {
  if (keys_.empty()) {
    std::string shown;
    for (int y = 1; y <= kTextRows; ++y) {
      std::string row = Row(y);
      // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
      row.erase(row.find_last_not_of(' ') + 1);
      if (!row.empty()) shown += "\n  " + std::to_string(y) + ": " + row;
    }
    throw TextScriptExhausted("ReadKey waited with no scripted key left, cursor at (" +
                              std::to_string(screen.cursorX) + ", " + std::to_string(screen.cursorY) +
                              "); the screen:" + shown);
  }
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}
