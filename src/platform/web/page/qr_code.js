// The QR code of a room's link in the "Online" dialog (linked with --pre-js), for a phone at the table to
// open the room. Its modules come from the qrcode-generator library (qrcode-generator.js beside the page,
// fetched when a room's dialog first opens, so that a page alone never loads it); the page draws them
// itself on canvas#online-qr: black on white whatever the colour scheme, in a quiet zone of 4 modules,
// each module a whole number of device pixels. Without the library the canvas stays hidden and the rest
// of the dialog works as before.
const qrCode = (() => {
  const kLibrary = 'qrcode-generator.js';
  const kErrorCorrection = 'M';
  const kQuietModules = 4;
  // The largest side in CSS pixels: inside the dialog on a phone 360 px wide.
  const kLargestSide = 200;

  let library = null;  // the promise of the library's qrcode function, while it loads or once it has

  function load() {
    if (library) return library;
    library = new Promise((resolve, reject) => {
      if (typeof window.qrcode === 'function') {
        resolve(window.qrcode);
        return;
      }
      const script = document.createElement('script');
      script.src = kLibrary;
      script.addEventListener('load', () => (typeof window.qrcode === 'function' ?
          resolve(window.qrcode) : reject(new Error(`${kLibrary} has no qrcode`))));
      script.addEventListener('error', () => reject(new Error(`${kLibrary} did not load`)));
      document.head.append(script);
    });
    // A later opening of the dialog tries again (the network may be back).
    library.catch(() => {
      library = null;
    });
    return library;
  }

  // The dark modules of the text's code: its count of modules a side and isDark(row, column).
  function modulesOf(qrcode, text) {
    const code = qrcode(0, kErrorCorrection);
    code.addData(text);
    code.make();
    return {count: code.getModuleCount(), isDark: (row, column) => code.isDark(row, column)};
  }

  // The picture of a code of count modules a side at that device pixel ratio: the device pixels a module
  // (at least 1), the canvas's side in device pixels and in CSS pixels, the quiet zone included.
  function layout(count, ratio) {
    const modules = count + 2 * kQuietModules;
    const scale = Math.max(1, Math.floor((kLargestSide * ratio) / modules));
    return {scale, pixels: modules * scale, cssPixels: (modules * scale) / ratio};
  }

  function draw(canvas, {count, isDark}) {
    const {scale, pixels, cssPixels} = layout(count, window.devicePixelRatio || 1);
    canvas.width = pixels;
    canvas.height = pixels;
    canvas.style.width = `${cssPixels}px`;
    const context = canvas.getContext('2d', {alpha: false});
    context.fillStyle = '#fff';
    context.fillRect(0, 0, pixels, pixels);
    context.fillStyle = '#000';
    for (let row = 0; row < count; ++row) {
      for (let column = 0; column < count; ++column) {
        if (isDark(row, column)) {
          context.fillRect((kQuietModules + column) * scale, (kQuietModules + row) * scale, scale, scale);
        }
      }
    }
  }

  // Shows the link's code on the canvas, once the library is there.
  async function show(canvas, link) {
    try {
      const modules = modulesOf(await load(), link);
      draw(canvas, modules);
      canvas.hidden = false;
    } catch (error) {
      console.warn('The QR code of the room\'s link is not shown:', error.message);
      canvas.hidden = true;
    }
  }

  return {show};
})();
