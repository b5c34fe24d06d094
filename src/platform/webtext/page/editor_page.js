// The street editor's page (linked with --pre-js after editor_streets.js and editor_keypad.js): the text
// screen's image on the canvas, the cursor blinking over it (div#cursor), the screen as text for assistive
// technology and for the keypad's prompt; its saves of STREETS.DAT merged by editorStreets.
const editorPage = (() => {
  const kColumns = 80, kRows = 25, kCellHeight = 16;
  let cursor = null;  // where the cursor stands: column and row (1-based), its first and last pixel rows

  // Puts div#cursor over its cell of canvas#view, wherever the view stands.
  function placeCursor() {
    const element = document.getElementById('cursor');
    if (!cursor) return;
    const box = document.getElementById('view').getBoundingClientRect();
    const cellWidth = box.width / kColumns, pixelHeight = box.height / (kRows * kCellHeight);
    element.style.left = `${box.left + (cursor.column - 1) * cellWidth}px`;
    element.style.top = `${box.top + ((cursor.row - 1) * kCellHeight + cursor.firstRow) * pixelHeight}px`;
    element.style.width = `${cellWidth}px`;
    element.style.height = `${(cursor.lastRow - cursor.firstRow + 1) * pixelHeight}px`;
  }
  window.addEventListener('resize', placeCursor);
  // The keypad shown or hidden changes the view's size too.
  webPage.whenLoaded(() => {
    new ResizeObserver(() => {
      if (!webPage.firstFrameShown()) return;
      webPage.drawView();
      placeCursor();
    }).observe(document.getElementById('view'));
  });

  // A timer flips the cursor on and off about twice a second for kBlinkForMs after the screen last
  // changed; then it stays on, as terminals' cursors may. Blinking costs two short frames a second (a CSS
  // animation would keep the compositor drawing every frame), a resting cursor none.
  const kFlipMs = 500, kBlinkForMs = 10000;
  let blink = null;
  function blinkFromOn(element) {
    clearInterval(blink);
    element.classList.remove('off');
    let flipsLeft = kBlinkForMs / kFlipMs;  // even: it ends shown
    blink = setInterval(() => {
      element.classList.toggle('off');
      if (--flipsLeft > 0 && !webPage.ended()) return;
      clearInterval(blink);
      element.classList.remove('off');
    }, kFlipMs);
  }

  playFiles.setMerge('/play/STREETS.DAT', editorStreets.merge);

  // From WebTextHost::ReadKey: the 640 x 400 RGBA image (a view of the program's memory), the cursor's
  // place, its pixel rows within the cell and its colour (0xRRGGBB), and the screen's text.
  function showTextScreen(image, column, row, firstRow, lastRow, colour, text) {
    const context = document.getElementById('screen').getContext('2d');
    context.putImageData(new ImageData(new Uint8ClampedArray(image), 640, 400), 0, 0);
    webPage.showScreen();
    document.getElementById('screen-text').textContent = text;
    editorKeypad.showPrompt(text, column, row);
    cursor = {column, row, firstRow, lastRow};
    const element = document.getElementById('cursor');
    element.style.background = '#' + colour.toString(16).padStart(6, '0');
    placeCursor();
    element.hidden = false;
    blinkFromOn(element);
  }

  return {showTextScreen};
})();
