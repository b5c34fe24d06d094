// The page's side of a program built for the browser, shared by the game's and the editor's pages
// (linked with --pre-js): the play directory kept in IndexedDB, the keyboard, the end of the program.
// A page using it has a focusable canvas#view (or canvas#screen) and a hidden section#end holding
// pre#end-text and button#start-again; its program calls EnterPlayDirectory (web_play_directory.h)
// first, reads keys through web_key_queue.h and ends with ShowProgramEnd (web_program_end.h).

// /play lives in IndexedDB (emscripten's IDBFS); it is loaded before main. Writing it back does not mirror
// the whole folder as IDBFS would, which would undo what other pages of the site (another tab, the
// editor) stored meanwhile: it stores the files this page changed since it loaded or last stored them, and
// deletes those it removed, in one transaction that is all or nothing. Without IndexedDB the files stay in
// memory and saves fail with an error number.
const play = {mount: null, known: new Map()};  // known: path -> the timestamp IndexedDB has from this page

function playLocalEntries() {
  let entries = {};
  IDBFS.getLocalSet(play.mount, (error, local) => {
    if (!error) entries = local.entries;
  });
  return entries;
}

// What /play holds now counts as stored (main calls it once the delivered STREETS.DAT is in place).
Module.playDirectoryLoaded = () => {
  play.known.clear();
  const local = playLocalEntries();
  for (const path of Object.keys(local)) play.known.set(path, local[path].timestamp.getTime());
};

function storePlayChanges(callback) {
  const local = playLocalEntries();
  const changed = Object.keys(local).filter(path => play.known.get(path) !== local[path].timestamp.getTime());
  const removed = [...play.known.keys()].filter(path => !(path in local));
  if (changed.length === 0 && removed.length === 0) return callback(null);
  IDBFS.getDB(play.mount.mountpoint, (error, db) => {
    if (error) return callback(error);
    let transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return callback(e);
    }
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    let failure = null;
    const fail = e => {
      if (failure) return;
      failure = e || new Error('IndexedDB refused the write');
      try {
        transaction.abort();
      } catch (ignored) {
        // Already finished: onabort or oncomplete reports it.
      }
    };
    transaction.oncomplete = () => {
      if (failure) return callback(failure);
      for (const path of changed) play.known.set(path, local[path].timestamp.getTime());
      for (const path of removed) play.known.delete(path);
      callback(null);
    };
    transaction.onabort = () => callback(failure || transaction.error || new Error('IndexedDB aborted the write'));
    for (const path of changed.sort()) {
      IDBFS.loadLocalEntry(path, (e, entry) => {
        if (e) return fail(e);
        IDBFS.storeRemoteEntry(store, path, entry, stored => stored && fail(stored));
      });
    }
    for (const path of removed.sort().reverse()) {
      try {
        IDBFS.removeRemoteEntry(store, path, gone => gone && fail(gone));
      } catch (e) {
        fail(e);
      }
    }
  });
}

// Loaded from preInit, which runs once the script has been read, while the program is still fetched and
// compiled (preRun would wait for it).
Module.preInit = Module.preInit || [];
Module.preInit.push(() => {
  FS.mkdir('/play');
  play.mount = FS.mount(IDBFS, {}, '/play').mount;
  // Both FS.syncfs and emscripten's fsync come here.
  const loadOrMirror = IDBFS.syncfs;
  IDBFS.syncfs = (mount, populate, callback) => {
    if (populate || mount !== play.mount) return loadOrMirror(mount, populate, callback);
    storePlayChanges(callback);
  };
  addRunDependency('play-directory');
  FS.syncfs(true, error => {
    if (error) console.error('Loading the files kept in the browser failed:', error);
    removeRunDependency('play-directory');
  });
});

// Stores the changes of /play in IndexedDB; resolves to 0 or an error number (SyncDirectory's): 101 for a
// full storage (a short write, as for a full disk natively), 5 (an input/output error) otherwise.
Module.persistFiles = () => new Promise(resolve => {
  FS.syncfs(false, error => {
    if (!error) {
      resolve(0);
      return;
    }
    console.error('Saving the files in the browser failed:', error);
    resolve(error.name === 'QuotaExceededError' ? 101 : 5);
  });
});

// What the program prints is shown at its end.
Module.printed = [];
Module.print = line => {
  Module.printed.push(line);
  console.log(line);
};

// Actions of the page's own keys (WebKeyAction: 1 screenshot, 2 full screen), set by the page's script.
Module.pageActions = {};

function webKeyModifiers(event) {
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
         (altGraph ? 16 : 0) | (event.repeat ? 32 : 0);
}

// The wait of a program for a key (WaitForWebKey): resolves to 1 when a key comes, to 0 after the timeout
// (milliseconds; negative: none).
let keyWaiter = null;
Module.waitForKey = timeoutMs => new Promise(resolve => {
  let timer = null;
  keyWaiter = () => {
    keyWaiter = null;
    if (timer !== null) clearTimeout(timer);
    resolve(1);
  };
  if (timeoutMs >= 0) {
    timer = setTimeout(() => {
      keyWaiter = null;
      resolve(0);
    }, timeoutMs);
  }
});
Module.wakeKeyWait = () => {
  if (keyWaiter) keyWaiter();
};

// Passes a keydown event to WebKeyDown (src/platform/web/web_key_queue.cpp); returns its verdict.
function passWebKey(event) {
  const stack = stackSave();
  try {
    const text = value => {
      const size = lengthBytesUTF8(value) + 1;
      const pointer = stackAlloc(size);
      stringToUTF8(value, pointer, size);
      return pointer;
    };
    return Module['_WebKeyDown'](text(event.key || ''), text(event.code || ''), webKeyModifiers(event));
  } finally {
    stackRestore(stack);
  }
}

document.addEventListener('keydown', event => {
  if (!runtimeInitialized || Module.ended || event.isComposing) return;
  if (document.querySelector('dialog[open]')) return;  // the page's own dialog has the keyboard
  const verdict = passWebKey(event);
  if (verdict & 1) event.preventDefault();
  const action = Module.pageActions[verdict >> 1];
  if (action) action();
});

// canvas#screen on canvas#view at 4:3, as the native window shows it, on the pages of both programs:
// enlarged by whole factors without smoothing to at least the view's size in real pixels, then smoothly
// down to it, so that pixels stay sharp and even.
const enlarged = document.createElement('canvas');
function drawView() {
  const screen = document.getElementById('screen');
  const view = document.getElementById('view');
  const box = view.getBoundingClientRect();
  const width = Math.max(1, Math.round(box.width * (window.devicePixelRatio || 1)));
  const height = Math.max(1, Math.round(box.height * (window.devicePixelRatio || 1)));
  if (view.width !== width || view.height !== height) {
    view.width = width;
    view.height = height;
  }
  const across = Math.max(1, Math.ceil(width / screen.width));
  const down = Math.max(1, Math.ceil(height / screen.height));
  if (enlarged.width !== screen.width * across || enlarged.height !== screen.height * down) {
    enlarged.width = screen.width * across;
    enlarged.height = screen.height * down;
  }
  const big = enlarged.getContext('2d', {alpha: false});
  big.imageSmoothingEnabled = false;
  big.drawImage(screen, 0, 0, enlarged.width, enlarged.height);
  const shown = view.getContext('2d', {alpha: false});
  shown.imageSmoothingEnabled = true;
  shown.imageSmoothingQuality = 'high';
  shown.drawImage(enlarged, 0, 0, width, height);
}
window.addEventListener('resize', drawView);

// The page takes the keyboard when it loads and after a click (on its buttons too).
function focusScreen() {
  const screen = document.getElementById('view') || document.getElementById('screen');
  if (screen && !Module.ended) screen.focus({preventScroll: true});
}
window.addEventListener('load', focusScreen);
document.addEventListener('click', focusScreen);

// The end: the lines printed and the final text instead of the screen, and a way to start again.
Module.showProgramEnd = text => {
  if (Module.ended) return;
  Module.ended = true;
  document.getElementById('end-text').textContent = Module.printed.concat([text]).join('\n');
  document.body.classList.add('ended');
  document.getElementById('end').hidden = false;
  document.getElementById('start-again').focus();
};
Module.onAbort = what => Module.showProgramEnd('The program stopped: ' + what);
window.addEventListener('error', event => Module.showProgramEnd('The program stopped: ' + event.message));
window.addEventListener('load', () => {
  document.getElementById('start-again').addEventListener('click', () => location.reload());
});
