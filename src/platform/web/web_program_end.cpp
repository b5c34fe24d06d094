/*
 * Hands the program's closing text to the page, which reads it as UTF-8.
 */
#include "platform/web/web_program_end.h"

#include <emscripten.h>

namespace {

EM_JS(void, web_show_program_end, (const char* text), { Module.showProgramEnd(UTF8ToString(text)); });

}  // namespace

void ShowProgramEnd(const std::string& text) {
  web_show_program_end(text.c_str());
}
