// The game's speaker as a square wave (linked with --pre-js). Browsers allow sound after a user gesture,
// so it starts at the first key or tap. Once it has been silent for kSpeakerRestMs the audio context is
// suspended (resting), which stops its output threads, and the next tone resumes it.
const speaker = (() => {
  const kSpeakerRestMs = 3000;
  const state = {context: null, gain: null, oscillator: null, rest: null, resting: false};

  function restLater() {
    clearTimeout(state.rest);
    state.rest = setTimeout(() => {
      state.rest = null;
      if (state.oscillator || state.context.state !== 'running') return;
      state.resting = true;
      state.context.suspend();
    }, kSpeakerRestMs);
  }

  function wake() {
    if (!state.context) {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      state.context = new AudioContext();
      state.gain = state.context.createGain();
      state.gain.gain.value = 0.1;
      state.gain.connect(state.context.destination);
      restLater();
    }
    // A context the browser suspended is resumed in the gesture; a resting one waits for its next tone.
    if (state.context.state === 'suspended' && !state.resting) state.context.resume();
  }
  document.addEventListener('keydown', wake, {capture: true});
  // A mouse gives the page its user activation at pointerdown, a touch at pointerup.
  document.addEventListener('pointerdown', wake, {capture: true});
  document.addEventListener('pointerup', wake, {capture: true});

  function stopTone() {
    if (!state.oscillator) return;
    state.oscillator.stop();
    state.oscillator.disconnect();
    state.oscillator = null;
    restLater();
  }

  function startTone(hertz) {
    stopTone();
    if (!state.context) return;
    clearTimeout(state.rest);
    state.rest = null;
    state.resting = false;
    if (state.context.state === 'suspended') state.context.resume();
    state.oscillator = state.context.createOscillator();
    state.oscillator.type = 'square';
    state.oscillator.frequency.value = hertz;
    state.oscillator.connect(state.gain);
    state.oscillator.start();
  }

  return {
    startTone,
    stopTone,
    // The audio context, null until the first gesture (for the page's tests).
    get context() {
      return state.context;
    },
  };
})();
