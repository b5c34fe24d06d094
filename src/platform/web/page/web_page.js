// The frame of a page around a program built for the browser, shared by the game's and the editor's pages
// (linked with --pre-js): the screen drawn on the view, the keyboard's focus, notes above the page, the
// failures of the page's own script, and the program's end. A page using it has a focusable canvas#view
// (or canvas#screen), a hidden section#end holding pre#end-text and button#start-again, and in its head
// <link rel="preload"> of the program's .wasm, then play_names.js, play_storage.js and compile_program.js
// inline (see program_api.js for the rest of the page's scripts).
const webPage = (() => {
  // zoom: the part of the screen the view shows, in the screen's pixels (null: all of it).
  const state = {ended: false, printed: [], zoom: null};

  // Runs the function once the page's elements are there.
  function whenLoaded(run) {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', run, {once: true});
    } else {
      run();
    }
  }

  // A note of that id above the page, replacing the one before; none when text is empty.
  function showNote(id, text) {
    const old = document.getElementById(id);
    if (old) old.remove();
    if (!text) return;
    const note = document.createElement('p');
    note.id = id;
    note.setAttribute('role', 'alert');
    note.textContent = text;
    document.body.prepend(note);
  }

  // canvas#screen on canvas#view at 4:3, as the native window shows it, on the pages of both programs:
  // enlarged by whole factors without smoothing to at least the view's size in real pixels, and shown
  // smoothly down to that size by the browser (the view's size is its style's), so that pixels stay sharp
  // and even.
  function drawView() {
    const screen = document.getElementById('screen');
    const view = document.getElementById('view');
    const box = view.getBoundingClientRect();
    const width = Math.round(box.width * (window.devicePixelRatio || 1));
    const height = Math.round(box.height * (window.devicePixelRatio || 1));
    const across = Math.max(1, Math.ceil(width / screen.width));
    const down = Math.max(1, Math.ceil(height / screen.height));
    if (view.width !== screen.width * across || view.height !== screen.height * down) {
      view.width = screen.width * across;
      view.height = screen.height * down;
    }
    const shown = view.getContext('2d', {alpha: false});
    shown.imageSmoothingEnabled = false;
    const {x, y, width: partWidth, height: partHeight} = state.zoom || {x: 0, y: 0, width: screen.width,
                                                                          height: screen.height};
    shown.drawImage(screen, x, y, partWidth, partHeight, 0, 0, view.width, view.height);
  }

  // The view shows that part of the screen ({x, y, width, height} in its pixels), or all of it (null).
  function zoomView(part) {
    state.zoom = part;
    drawView();
  }
  window.addEventListener('resize', drawView);

  // canvas#screen has a new picture: drawn on the view. The first one also lets the bar of tools be laid
  // out (page.css holds it back until then: its text, the page's only text at the start, would otherwise be
  // shaped before the program's script runs, and the first frame would wait for it). Module.firstFrameAt
  // is when that was (performance.now()), for the benchmarks.
  function showScreen() {
    drawView();
    if (Module.firstFrameAt !== undefined) return;
    Module.firstFrameAt = performance.now();
    document.documentElement.classList.add('screen-shown');
  }

  // The page takes the keyboard when it loads and after a click (on its buttons too, not on a text field).
  function focusScreen() {
    const screen = document.getElementById('view') || document.getElementById('screen');
    if (screen && !state.ended) screen.focus({preventScroll: true});
  }
  window.addEventListener('load', focusScreen);
  // A text field keeps the keyboard it was tapped for.
  document.addEventListener('click', event => {
    if (!(event.target instanceof HTMLInputElement)) focusScreen();
  });

  // What the program prints is shown at its end.
  function print(line) {
    state.printed.push(line);
    console.log(line);
  }

  // The end: the lines printed and the final text instead of the screen, and a way to start again.
  function showEnd(text) {
    if (state.ended) return;
    state.ended = true;
    document.getElementById('end-text').textContent = state.printed.concat([text]).join('\n');
    document.body.classList.add('ended');
    document.getElementById('end').hidden = false;
    document.getElementById('start-again').focus();
  }
  // What reaches the window uncaught is the program's: the page's own handlers are run by pageScript.
  window.addEventListener('error', event => showEnd('The program stopped: ' + event.message));

  // A failure of the page's own script is the page's: it is reported (in the Files dialog's status when the
  // page has one) and the program plays on.
  function reportPageError(error) {
    console.error('The page\'s script failed:', error);
    const status = document.getElementById('files-status');
    if (status) status.textContent = `The page failed: ${(error && error.message) || error}. The game goes on.`;
  }

  // The handler, run so that its errors (thrown, or of the promise it returns) are the page's.
  function pageScript(handler) {
    return (...args) => {
      try {
        const result = handler(...args);
        if (result && typeof result.catch === 'function') result.catch(reportPageError);
      } catch (error) {
        reportPageError(error);
      }
    };
  }
  window.addEventListener('load', () => {
    document.getElementById('start-again').addEventListener('click', () => location.reload());
  });

  return {
    whenLoaded,
    showNote,
    drawView,
    zoomView,
    zoomed: () => state.zoom,
    showScreen,
    focusScreen,
    print,
    showEnd,
    ended: () => state.ended,
    firstFrameShown: () => Module.firstFrameAt !== undefined,
    // Whether the program runs and takes keys: started, not ended.
    running: () => runtimeInitialized && !state.ended,
    pageScript,
  };
})();
