// The game's screen on canvas#screen, screenshots and full screen (linked with --pre-js). The C++ side is
// src/platform/web/web_host.cpp, through program_api.js.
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

  pageKeys.setAction(1, saveScreenshot);
  pageKeys.setAction(2, toggleFullscreen);
  window.addEventListener('load', () => {
    document.getElementById('screenshot').addEventListener('click', webPage.pageScript(saveScreenshot));
    document.getElementById('fullscreen').addEventListener('click', webPage.pageScript(toggleFullscreen));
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
