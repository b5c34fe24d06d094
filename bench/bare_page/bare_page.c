// The floor bench/measure_web.mjs compares the pages with: a bare emscripten program (-sASYNCIFY) that
// draws a 640 x 350 frame on its canvas and waits for each key on a promise that the keydown event
// resolves, drawing again after each.
#include <emscripten.h>
#include <stdint.h>

enum { kWidth = 640, kHeight = 350 };

static uint8_t pixels[kWidth * kHeight * 4];

// The scripts keep their === and =>, which clang-format would split.
// clang-format off
EM_JS(void, show_frame, (const uint8_t* rgba, int width, int height), {
  const context = document.getElementById('screen').getContext('2d', {alpha: false});
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height);
  context.putImageData(image, 0, 0);
  if (Module.firstFrameAt === undefined) Module.firstFrameAt = performance.now();
});

EM_ASYNC_JS(int, wait_for_key, (), {
  return await new Promise(resolve => document.addEventListener('keydown', event => resolve(event.keyCode), {once: true}));
});
// clang-format on

static void fill(uint8_t shade) {
  for (int i = 0; i < kWidth * kHeight; ++i) {
    pixels[4 * i] = 0;
    pixels[4 * i + 1] = 0;
    pixels[4 * i + 2] = shade;
    pixels[4 * i + 3] = 255;
  }
}

int main(void) {
  fill(0xAA);
  for (;;) {
    show_frame(pixels, kWidth, kHeight);
    fill((uint8_t)wait_for_key());
  }
}
