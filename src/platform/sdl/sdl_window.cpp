/*
 * Opens the game's window and draws the 16-colour screen into it in two scaling steps. Present
 * converts the framebuffer into screenTexture_, enlarges that by whole factors into upTexture_,
 * and copies the result smoothly into the 4:3 rectangle from PlaceScreen, with black around it.
 * Present draws nothing until Open has succeeded. Close releases however much of Open was done,
 * which is why Open can call it on failure.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/sdl/window_icon.h"

namespace {

// The 640 x 350 screen is shown at 4:3, so its pixels appear taller than they are wide.
constexpr int kShownWidth = 640;
constexpr int kShownHeight = 480;
constexpr int kMinimumWidth = kShownWidth / 2;

// Rounds up, for a not negative and b positive: CeilDiv(700, 640) is 1339 / 640 = 2.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

// The Wayland library finds its display through WAYLAND_DISPLAY, an absolute path or a name in
// XDG_RUNTIME_DIR; without either it prints an error of its own to standard error.
bool WaylandReachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (display != nullptr && display[0] == '/') || (runtime != nullptr && runtime[0] != '\0');
}

// SDL falls back to drivers that show nothing when there is no display; those serve only when asked for
// by name (SDL_VIDEODRIVER), so that without a display the window fails to open.
void UseDisplayDriversOnly() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    if (name == "wayland" && !WaylandReachable()) continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  // At default priority the hint gives way to SDL_VIDEODRIVER in the environment, so a driver
  // asked for by name still wins.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

// The game's icon, for the window's title bar and the task switcher; a window without it still works.
void SetWindowIcon(SDL_Window* window) {
  // The surface uses the icon's pixels in place, without copying them; the cast only satisfies
  // SDL's signature.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(kWindowIconPixels), kWindowIconSize,
                                         kWindowIconSize, 32, kWindowIconSize * 4, SDL_PIXELFORMAT_RGB888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  // The window keeps its own copy of the icon, and freeing the surface leaves the pixel array
  // alone.
  SDL_FreeSurface(icon);
}

}  // namespace

// An output of 1920 x 1080 is too wide, so the shown size is 1440 x 1080 with 240 pixels free on
// each side. The factors are then 3 across and 4 down, giving an enlarged screen of 1920 x 1400.
ScreenPlacement PlaceScreen(int outputWidth, int outputHeight) {
  ScreenPlacement placement;
  int w = outputWidth, h = outputHeight;
  if (w * 3 > h * 4) {
    w = h * 4 / 3;
  } else {
    h = w * 3 / 4;
  }
  placement.shown = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
  // At least 1, so that a tiny output never asks for a texture of size 0.
  placement.upWidth = kScreenWidth * std::max(1, CeilDiv(w, kScreenWidth));
  placement.upHeight = kScreenHeight * std::max(1, CeilDiv(h, kScreenHeight));
  return placement;
}

WindowSize ChooseWindowSize(int usableWidth, int usableHeight) {
  // A usable 1920 x 1040 gives scale 2 and a window of 1280 x 960. On 1366 x 728 the scale is 1,
  // so the width is 728 * 4 / 3 = 970, cut to 968, and the height 726. A width divisible by 4
  // makes the height exact.
  const int scale = std::min(usableWidth / kShownWidth, usableHeight / kShownHeight);
  if (scale >= 2) return {kShownWidth * scale, kShownHeight * scale};
  const int width = std::max(kMinimumWidth, std::min(usableWidth, usableHeight * 4 / 3) / 4 * 4);
  return {width, width * 3 / 4};
}

void ConvertScreen(const Framebuffer& screen, std::uint32_t* pixels, int pitch) {
  // The colours are looked up once per call, not once per pixel, and a change of palette shows at
  // the next call.
  std::array<std::uint32_t, 16> argb;
  for (std::size_t i = 0; i < argb.size(); ++i) {
    argb[i] = 0xFF000000u | ShownColor(screen, static_cast<std::uint8_t>(i));
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* from = screen.pixels.data() + y * kScreenWidth;
    // The pitch may be larger than kScreenWidth, as texture rows can be padded.
    std::uint32_t* to = pixels + y * pitch;
    for (int x = 0; x < kScreenWidth; ++x) to[x] = argb[from[x] & 15];
  }
}

bool SdlWindow::Open(std::string& reason) {
  // SDL reads the driver hint when video starts, so it must be set first.
  UseDisplayDriversOnly();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // These values serve if the usable bounds cannot be read, and lead to a 640 x 480 window.
  SDL_Rect usable{0, 0, kShownWidth, kShownHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSize size = ChooseWindowSize(usable.w, usable.h);
  window_ =
      SDL_CreateWindow("Property game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  // Each step runs only if the one before it worked, so the test of screenTexture_ below covers
  // window, renderer and texture.
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ != nullptr) {
    screenTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       kScreenWidth, kScreenHeight);
  }
  if (screenTexture_ == nullptr) {
    // Read before Close, whose SDL calls could replace the message.
    reason = SDL_GetError();
    Close();
    return false;
  }
  SDL_SetTextureScaleMode(screenTexture_, SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumWidth * 3 / 4);
  SetWindowIcon(window_);
  // Shown once it has its icon, so that no desktop ever sees the window without it.
  SDL_ShowWindow(window_);
  // Typed characters reach the program as SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
  return true;
}

// Textures go before their renderer and the renderer before its window. The pointers and
// videoStarted_ are reset so that a second call, such as the destructor's, does nothing, and
// SDL_QuitSubSystem is called once for each successful start.
void SdlWindow::Close() {
  if (upTexture_ != nullptr) SDL_DestroyTexture(upTexture_);
  if (screenTexture_ != nullptr) SDL_DestroyTexture(screenTexture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  upTexture_ = screenTexture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  upWidth_ = upHeight_ = 0;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void SdlWindow::Present(const Framebuffer& screen) {
  if (renderer_ == nullptr) return;
  int outputWidth = 0, outputHeight = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 || outputWidth <= 0 ||
      outputHeight <= 0) {
    return;
  }
  void* pixels = nullptr;
  int pitchBytes = 0;
  if (SDL_LockTexture(screenTexture_, nullptr, &pixels, &pitchBytes) != 0) return;
  // SDL gives the pitch in bytes, ConvertScreen wants it in pixels of 4 bytes.
  ConvertScreen(screen, static_cast<std::uint32_t*>(pixels), pitchBytes / 4);
  SDL_UnlockTexture(screenTexture_);

  const ScreenPlacement placement = PlaceScreen(outputWidth, outputHeight);
  // The enlarged texture is remade only when a whole factor changes: growing the shown width from
  // 1440 to 1500 keeps it at 1920.
  if (upTexture_ == nullptr || upWidth_ != placement.upWidth || upHeight_ != placement.upHeight) {
    if (upTexture_ != nullptr) SDL_DestroyTexture(upTexture_);
    upTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   placement.upWidth, placement.upHeight);
    if (upTexture_ == nullptr) return;
    SDL_SetTextureScaleMode(upTexture_, SDL_ScaleModeLinear);
    upWidth_ = placement.upWidth;
    upHeight_ = placement.upHeight;
  }
  SDL_SetRenderTarget(renderer_, upTexture_);
  SDL_RenderCopy(renderer_, screenTexture_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the borders that the copy below does not cover.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, upTexture_, nullptr, &placement.shown);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullscreen() {
  if (window_ == nullptr) return;
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test recognises
  // it.
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
