#include "platform/webtext/web_text_host.h"

#include <emscripten.h>

#include "platform/web/web_key_queue.h"
#include "platform/webtext/screen_text.h"
#include "platform/webtext/text_image.h"

namespace {

// editor_page.js puts the image on the page's canvas and blinks the cursor over it, an underline of the
// given pixel rows of its cell in the given colour; the text is the screen's for assistive technology
// and the page's tests.
EM_JS(void, web_show_text_screen,
      (const std::uint8_t* image, int imageBytes, int column, int row, int cursorFirstRow, int cursorLastRow,
       int cursorColour, const char* text),
      {
        Module.showTextScreen(HEAPU8.subarray(image, image + imageBytes), column, row, cursorFirstRow,
                              cursorLastRow, cursorColour, UTF8ToString(text));
      });

}  // namespace

WebTextHost::WebTextHost() : image_(kTextImageBytes) {}

std::uint8_t WebTextHost::ReadKey(const TextScreenState& screen) {
  if (!WebKeyWaiting()) {
    DrawTextImage(screen, image_);
    web_show_text_screen(image_.data(), static_cast<int>(image_.size()), screen.cursorX, screen.cursorY,
                         kCursorFirstRow, kCursorLastRow, static_cast<int>(CursorColour(screen)),
                         ScreenText(screen).c_str());
    while (!WaitForWebKey(-1)) {
    }
  }
  return TakeWebKey();
}
