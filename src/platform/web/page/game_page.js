// The game's screen on canvas#screen, screenshots, full screen and the board up close (linked with
// --pre-js). The C++ side is src/platform/web/web_host.cpp, through program_api.js.
const gameScreen = (() => {
  let context = null;

  // The screen as it stands, downloaded as screen0001.png, screen0002.png, ... numbered across visits.
  let screenshotNumber = 0;
  function nextScreenshotName() {
    try {
      screenshotNumber = (Number(localStorage.getItem('screenshotNumber')) || 0) + 1;
      localStorage.setItem('screenshotNumber', String(screenshotNumber));
    } catch (error) {
      screenshotNumber += 1;
    }
    return 'screen' + String(screenshotNumber).padStart(4, '0') + '.png';
  }

  function saveScreenshot() {
    const name = nextScreenshotName();
    document.getElementById('screen').toBlob(blob => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen().catch(error => console.warn('No full screen:', error));
    }
  }

  // The board up close: a double tap on the view shows the screen at twice its size around the tap, a
  // pinch at up to four times, one finger moves it, and a second double tap fits it again. Only the
  // view's picture changes (webPage.zoomView): the keys and the words stay where they are.
  const kDoubleTapMs = 400;
  const kTapReach = 24;  // CSS pixels a tap may move, and between the two taps of a double tap
  const kMostZoom = 4;
  const zoom = {scale: 1, x: 320, y: 175, touches: new Map(), pinch: null, tap: null, lastTap: null};

  const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

  // The part of the screen shown: its width and height at the scale, around the centre, inside the screen.
  function showZoom() {
    if (zoom.scale <= 1) {
      zoom.scale = 1;
      webPage.zoomView(null);
      return;
    }
    const width = 640 / zoom.scale;
    const height = 350 / zoom.scale;
    zoom.x = clamp(zoom.x, width / 2, 640 - width / 2);
    zoom.y = clamp(zoom.y, height / 2, 350 - height / 2);
    webPage.zoomView({x: zoom.x - width / 2, y: zoom.y - height / 2, width, height});
  }

  // Where a point of the page (CSS pixels) is on the screen as the view shows it now.
  function onScreen(clientX, clientY) {
    const box = document.getElementById('view').getBoundingClientRect();
    const part = webPage.zoomed() || {x: 0, y: 0, width: 640, height: 350};
    return {x: part.x + (clientX - box.left) / box.width * part.width,
            y: part.y + (clientY - box.top) / box.height * part.height};
  }

  const midpoint = ([a, b]) => ({x: (a.x + b.x) / 2, y: (a.y + b.y) / 2});
  const distance = ([a, b]) => Math.hypot(a.x - b.x, a.y - b.y);

  function touchStart(event) {
    for (const touch of event.changedTouches) zoom.touches.set(touch.identifier, {x: touch.clientX, y: touch.clientY});
    const points = [...zoom.touches.values()];
    zoom.tap = points.length === 1 ? {x: points[0].x, y: points[0].y, at: event.timeStamp} : null;
    zoom.pinch = null;
    if (points.length === 2) {
      const middle = midpoint(points);
      zoom.pinch = {distance: Math.max(1, distance(points)), scale: zoom.scale, at: onScreen(middle.x, middle.y)};
    }
  }

  function touchMove(event) {
    const before = [...zoom.touches.values()];
    for (const touch of event.changedTouches) {
      if (zoom.touches.has(touch.identifier)) zoom.touches.set(touch.identifier, {x: touch.clientX, y: touch.clientY});
    }
    const points = [...zoom.touches.values()];
    if (zoom.tap && Math.hypot(points[0].x - zoom.tap.x, points[0].y - zoom.tap.y) > kTapReach) zoom.tap = null;
    const box = document.getElementById('view').getBoundingClientRect();
    if (points.length === 2 && zoom.pinch) {
      // The screen's point between the fingers stays between them.
      zoom.scale = clamp(zoom.pinch.scale * distance(points) / zoom.pinch.distance, 1, kMostZoom);
      const middle = midpoint(points);
      zoom.x = zoom.pinch.at.x + (0.5 - (middle.x - box.left) / box.width) * 640 / zoom.scale;
      zoom.y = zoom.pinch.at.y + (0.5 - (middle.y - box.top) / box.height) * 350 / zoom.scale;
      showZoom();
    } else if (points.length === 1 && before.length === 1 && zoom.scale > 1 && !zoom.tap) {
      zoom.x -= (points[0].x - before[0].x) / box.width * 640 / zoom.scale;
      zoom.y -= (points[0].y - before[0].y) / box.height * 350 / zoom.scale;
      showZoom();
    }
    event.preventDefault();
  }

  function touchEnd(event) {
    for (const touch of event.changedTouches) zoom.touches.delete(touch.identifier);
    if (zoom.touches.size > 0) {
      zoom.tap = null;
      return;
    }
    const tap = zoom.tap;
    zoom.tap = null;
    zoom.pinch = null;
    if (!tap) return;
    const last = zoom.lastTap;
    if (last && tap.at - last.at < kDoubleTapMs && Math.hypot(tap.x - last.x, tap.y - last.y) < kTapReach) {
      zoom.lastTap = null;
      if (zoom.scale > 1) {
        zoom.scale = 1;
      } else {
        const at = onScreen(tap.x, tap.y);
        zoom.x = at.x;
        zoom.y = at.y;
        zoom.scale = 2;
      }
      showZoom();
    } else {
      zoom.lastTap = tap;
    }
  }

  pageKeys.setAction(1, saveScreenshot);
  pageKeys.setAction(2, toggleFullscreen);
  window.addEventListener('load', () => {
    // The room above the bar follows the bar's height, which on a touch screen is as many rows as its
    // buttons need (keypad.css).
    const tools = document.getElementById('tools');
    new ResizeObserver(() => document.documentElement.style.setProperty('--tools-height', `${tools.offsetHeight}px`))
        .observe(tools);
    document.getElementById('screenshot').addEventListener('click', webPage.pageScript(saveScreenshot));
    document.getElementById('fullscreen').addEventListener('click', webPage.pageScript(toggleFullscreen));
    const view = document.getElementById('view');
    view.addEventListener('touchstart', webPage.pageScript(touchStart), {passive: true});
    view.addEventListener('touchmove', webPage.pageScript(touchMove), {passive: false});
    view.addEventListener('touchend', webPage.pageScript(touchEnd), {passive: true});
    view.addEventListener('touchcancel', webPage.pageScript(touchEnd), {passive: true});
  });

  return {
    open: () => {
      const canvas = document.getElementById('screen');
      context = canvas && canvas.getContext('2d', {alpha: false, willReadFrequently: true});
      return Boolean(context);
    },
    close: () => speaker.stopTone(),
    // rgba: a view of the program's memory, width x height pixels.
    showPixels: (rgba, width, height) => {
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      webPage.showScreen();
    },
  };
})();
