// Prints the colour (RRGGBB) a window shows at a point given as fractions of its width and height:
// window_pixel WINDOW-ID FX FY
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WINDOW-ID FX FY\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
  const int x = static_cast<int>(std::strtod(argv[2], nullptr) * (attributes.width - 1));
  const int y = static_cast<int>(std::strtod(argv[3], nullptr) * (attributes.height - 1));
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  std::printf("%06lX\n", XGetPixel(image, 0, 0) & 0xFFFFFFul);
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
