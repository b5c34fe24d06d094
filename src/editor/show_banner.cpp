/*
 * Draws the title on rows 2 to 4, setting the colours before ClrScr so that the cleared screen
 * takes them.
 */
#include "editor/street_editor.h"
#include "screen/text/text_screen.h"

namespace {

constexpr int kBlue = 1;
constexpr int kYellow = 14;
constexpr const char* kStars = "***********************************";

}  // namespace

void ShowBanner() {
  TextBackground(kBlue);
  TextColor(kYellow);
  ClrScr();
  GotoXY(24, 2);
  Write(kStars);
  GotoXY(24, 3);
  Write("*    S T R E E T   E D I T O R    *");
  GotoXY(24, 4);
  Write(kStars);
}
