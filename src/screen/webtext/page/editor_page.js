// The street editor's page (linked with --pre-js after web_page.js): the text screen's image on the
// canvas with the cursor blinking over its cell, and the screen as text for assistive technology.

(() => {
  const kCellWidth = 8, kCellHeight = 16;
  const kBlinkMs = 229;  // the VGA's cursor: 16 frames on, 16 off at 70 Hz
  let blink = null;

  // From WebTextHost::ReadKey: the 640 x 400 RGBA image without the cursor, the cursor's cell with it
  // (views of the program's memory, copied here), the cursor's column and row (1-based), the screen's text.
  Module.showTextScreen = (image, cursorCell, column, row, text) => {
    const context = document.getElementById('screen').getContext('2d');
    const screenImage = new ImageData(new Uint8ClampedArray(image), 640, 400);
    const cursorImage = new ImageData(new Uint8ClampedArray(cursorCell), kCellWidth, kCellHeight);
    const left = (column - 1) * kCellWidth, top = (row - 1) * kCellHeight;
    context.putImageData(screenImage, 0, 0);
    document.getElementById('screen-text').textContent = text;
    clearInterval(blink);
    let shown = false;
    const toggle = () => {
      shown = !shown;
      if (shown) {
        context.putImageData(cursorImage, left, top);
      } else {
        context.putImageData(screenImage, 0, 0, left, top, kCellWidth, kCellHeight);
      }
    };
    toggle();
    blink = setInterval(toggle, kBlinkMs);
  };

  const showEnd = Module.showProgramEnd;
  Module.showProgramEnd = text => {
    clearInterval(blink);
    showEnd(text);
  };
})();
