#pragma once
// The window that shows the screen: 4:3, letterboxed, sharp. The 640 x 350 screen is scaled up by whole
// factors with nearest sampling to at least the shown size, then smoothly down to it.

#include <SDL.h>

#include <cstdint>
#include <string>

#include "screen/graphics/framebuffer.h"

struct ScreenPlacement {
  SDL_Rect shown{};               // the largest centred 4:3 rectangle of the output, in output pixels
  int upWidth = 0, upHeight = 0;  // 640 x 350 times whole factors, at least the shown size
};

ScreenPlacement PlaceScreen(int outputWidth, int outputHeight);

struct WindowSize {
  int width = 0, height = 0;
};

// The window's size on a usable area of the desktop: the largest whole multiple of 640 x 480 that fits,
// or on an area smaller than 1280 x 960 the largest 4:3 size that fits, at least 320 x 240.
WindowSize ChooseWindowSize(int usableWidth, int usableHeight);

// The screen in its shown colours as ARGB8888 rows of the given pitch in pixels.
void ConvertScreen(const Framebuffer& screen, std::uint32_t* pixels, int pitch);

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() { Close(); }

  // Starts SDL video and opens the window; on failure returns false with SDL's reason.
  bool Open(std::string& reason);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }

  void Present(const Framebuffer& screen);
  SDL_Renderer* Renderer() const { return renderer_; }
  void ToggleFullscreen();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screenTexture_ = nullptr;
  SDL_Texture* upTexture_ = nullptr;
  int upWidth_ = 0, upHeight_ = 0;
  bool videoStarted_ = false;
};
