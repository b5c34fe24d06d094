// The game's page (linked with --pre-js after web_page.js): the screen on canvas#screen, the speaker,
// screenshots and full screen. The C++ side is src/platform/web/web_host.cpp.

Module.openScreen = () => {
  const canvas = document.getElementById('screen');
  Module.screenContext = canvas && canvas.getContext('2d', {alpha: false, willReadFrequently: true});
  return Boolean(Module.screenContext);
};

Module.closeScreen = () => {
  Module.stopTone();
};

// rgba: a view of the program's memory, width x height pixels.
Module.showPixels = (rgba, width, height) => {
  const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
  Module.screenContext.putImageData(new ImageData(pixels, width, height), 0, 0);
  showScreen();
};

// The speaker as a square wave; browsers allow sound after a user gesture, so it starts at the first key
// or tap. Once it has been silent for kSpeakerRestMs the audio context is suspended (resting), which stops
// its output threads, and the next tone resumes it.
const kSpeakerRestMs = 3000;
const speaker = {context: null, gain: null, oscillator: null, rest: null, resting: false};

function restSpeakerLater() {
  clearTimeout(speaker.rest);
  speaker.rest = setTimeout(() => {
    speaker.rest = null;
    if (speaker.oscillator || speaker.context.state !== 'running') return;
    speaker.resting = true;
    speaker.context.suspend();
  }, kSpeakerRestMs);
}

function wakeSpeaker() {
  if (!speaker.context) {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    speaker.context = new AudioContext();
    speaker.gain = speaker.context.createGain();
    speaker.gain.gain.value = 0.1;
    speaker.gain.connect(speaker.context.destination);
    restSpeakerLater();
  }
  // A context the browser suspended is resumed in the gesture; a resting one waits for its next tone.
  if (speaker.context.state === 'suspended' && !speaker.resting) speaker.context.resume();
}
document.addEventListener('keydown', wakeSpeaker, {capture: true});
// A mouse gives the page its user activation at pointerdown, a touch at pointerup.
document.addEventListener('pointerdown', wakeSpeaker, {capture: true});
document.addEventListener('pointerup', wakeSpeaker, {capture: true});

Module.startTone = hertz => {
  Module.stopTone();
  if (!speaker.context) return;
  clearTimeout(speaker.rest);
  speaker.rest = null;
  speaker.resting = false;
  if (speaker.context.state === 'suspended') speaker.context.resume();
  speaker.oscillator = speaker.context.createOscillator();
  speaker.oscillator.type = 'square';
  speaker.oscillator.frequency.value = hertz;
  speaker.oscillator.connect(speaker.gain);
  speaker.oscillator.start();
};

Module.stopTone = () => {
  if (!speaker.oscillator) return;
  speaker.oscillator.stop();
  speaker.oscillator.disconnect();
  speaker.oscillator = null;
  restSpeakerLater();
};

// The screen as it stands, downloaded as screen0001.png, screen0002.png, ... numbered across visits.
function nextScreenshotName() {
  let number = 1;
  try {
    number = (Number(localStorage.getItem('screenshotNumber')) || 0) + 1;
    localStorage.setItem('screenshotNumber', String(number));
  } catch (error) {
    number = (Module.screenshotNumber || 0) + 1;
  }
  Module.screenshotNumber = number;
  return 'screen' + String(number).padStart(4, '0') + '.png';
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

Module.pageActions[1] = saveScreenshot;
Module.pageActions[2] = toggleFullscreen;
window.addEventListener('load', () => {
  document.getElementById('screenshot').addEventListener('click', pageScript(saveScreenshot));
  document.getElementById('fullscreen').addEventListener('click', pageScript(toggleFullscreen));
});
