// What the end-to-end tests do to a real window under X:
//   window_probe close WINDOW-ID        asks it to close, as a window manager does
//   window_probe pixel WINDOW-ID FX FY  prints the colour (RRGGBB) it shows at a point given as fractions
//                                       of its width and height
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  return XSendEvent(display, window, False, NoEventMask, &event) != 0 ? 0 : 1;
}

int PrintPixel(Display* display, Window window, double fx, double fy) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
  const int x = static_cast<int>(fx * (attributes.width - 1));
  const int y = static_cast<int>(fy * (attributes.height - 1));
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  std::printf("%06lX\n", XGetPixel(image, 0, 0) & 0xFFFFFFul);
  XDestroyImage(image);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view action = argc > 1 ? argv[1] : "";
  const bool close = action == "close" && argc == 3;
  const bool pixel = action == "pixel" && argc == 5;
  if (!close && !pixel) {
    std::fprintf(stderr, "usage: %s close WINDOW-ID | pixel WINDOW-ID FX FY\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const int result =
      close ? Close(display, window)
            : PrintPixel(display, window, std::strtod(argv[3], nullptr), std::strtod(argv[4], nullptr));
  XCloseDisplay(display);
  return result;
}
