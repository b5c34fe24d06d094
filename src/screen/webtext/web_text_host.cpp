#include "screen/webtext/web_text_host.h"

#include <emscripten.h>

#include "screen/web/web_key_queue.h"
#include "screen/webtext/screen_text.h"
#include "screen/webtext/text_image.h"

namespace {

// editor_page.js puts the images on the canvas and blinks the cursor over its cell; the text is the
// screen's for assistive technology and the page's tests.
EM_JS(void, web_show_text_screen,
      (const std::uint8_t* image, int imageBytes, const std::uint8_t* cell, int cellBytes, int column,
       int row, const char* text),
      {
        Module.showTextScreen(HEAPU8.subarray(image, image + imageBytes),
                              HEAPU8.subarray(cell, cell + cellBytes), column, row, UTF8ToString(text));
      });

}  // namespace

WebTextHost::WebTextHost() : image_(kTextImageBytes), cursorCell_(kTextCellImageBytes) {}

std::uint8_t WebTextHost::ReadKey(const TextScreenState& screen) {
  if (!WebKeyWaiting()) {
    DrawTextImage(screen, image_);
    DrawCursorCell(screen, cursorCell_);
    web_show_text_screen(image_.data(), static_cast<int>(image_.size()), cursorCell_.data(),
                         static_cast<int>(cursorCell_.size()), screen.cursorX, screen.cursorY,
                         ScreenText(screen).c_str());
    while (!WaitForWebKey(-1)) {
    }
  }
  return TakeWebKey();
}
