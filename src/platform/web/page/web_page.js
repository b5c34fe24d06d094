// The page's side of a program built for the browser, shared by the game's and the editor's pages
// (linked with --pre-js): the play directory kept in IndexedDB, the keyboard, the end of the program.
// A page using it has a focusable canvas#view (or canvas#screen), a hidden section#end holding
// pre#end-text and button#start-again, and in its head <link rel="preload"> of the program's .wasm, then
// play_storage.js and compile_program.js inline; its program calls EnterPlayDirectory (web_play_directory.h)
// first, reads keys through web_key_queue.h and ends with ShowProgramEnd (web_program_end.h).

// /play lives in IndexedDB; play_storage.js, inline in the page's head, reads it. It is loaded before main,
// all of it: an entry that cannot be loaded (a file under a missing folder, a damaged record) is left as it
// is and named on the page, one whose key leaves /play is ignored, and temporary files of a tab closed in
// the middle of a save are removed.
// Writing it back does not mirror the whole folder as IDBFS would, which would undo what other pages of
// the site (another tab, the editor) stored meanwhile: it stores the files this page changed since it
// loaded or last stored them, and deletes those it removed, in one transaction that is all or nothing. A
// page may give a path a merge (Module.storeMerges: the bytes as loaded, as stored now, as written here ->
// the bytes to store), applied in that transaction. Without IndexedDB the files stay in memory and saves
// fail with an error number.
const play = {
  mount: null,
  db: null,
  opened: null,       // a promise of the database (or null) once play_storage.js has read the entries
  known: new Map(),   // path -> the timestamp IndexedDB has from this page
  loaded: new Map(),  // path -> its bytes as loaded, for the paths of Module.storeMerges
  unloaded: [],       // names (below /play) of the entries that could not be loaded
};
Module.storeMerges = Module.storeMerges || {};

// Puts one entry into /play; throws when it cannot.
function loadPlayEntry(path, entry) {
  const time = entry && entry.timestamp instanceof Date ? entry.timestamp.getTime() : NaN;
  if (Number.isNaN(time) || typeof entry.mode !== 'number') throw new Error('not a file record');
  if (FS.isDir(entry.mode)) {
    FS.mkdir(path, entry.mode);
  } else if (FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents)) {
    FS.writeFile(path, entry.contents);
  } else {
    throw new Error('neither a file nor a folder');
  }
  FS.chmod(path, entry.mode);
  FS.utime(path, time, time);
}

// Puts the entries that play_storage.js read into /play; throws when they could not be read. The database
// of a first visit may still be opening then: play.opened resolves once it is open (to null when it
// cannot be used).
async function loadPlayDirectory() {
  if (typeof playStorageRead === 'undefined') throw new Error('the page has no play_storage.js');
  const {opened, entries} = await playStorageRead;
  // (No destructuring in for-of loops: the build's minifier of emscripten 3.1.6 breaks them.)
  for (const pair of entries) {
    const path = pair[0];
    try {
      loadPlayEntry(path, pair[1]);
    } catch (error) {
      console.error(`${path} could not be loaded from the browser's storage:`, error);
      play.unloaded.push(playNameOf(path));
    }
  }
  play.opened = opened.then(db => (play.db = db), error => {
    // Nothing is written back then: a save fails.
    console.error('Opening the files kept in the browser failed:', error);
    return null;
  });
}

// The database once it is open, or null when it cannot be used.
const playDatabase = async () => play.db || (play.opened ? await play.opened : null);

// Names the entries that could not be loaded above the page, once the page is there.
function showUnloadedEntries() {
  const old = document.getElementById('unloaded-files');
  if (old) old.remove();
  if (play.unloaded.length === 0) return;
  const note = document.createElement('p');
  note.id = 'unloaded-files';
  note.setAttribute('role', 'alert');
  note.textContent = `Kept in this browser but not loaded, as they cannot be read: ${play.unloaded.join(', ')}. ` +
                     'They are left as they are; "Files" on the game\'s page can delete them.';
  document.body.prepend(note);
}

Module.unloadedPlayEntries = () => play.unloaded.slice();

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
  play.loaded.clear();
  for (const path of Object.keys(Module.storeMerges)) {
    if (FS.analyzePath(path).exists) play.loaded.set(path, FS.readFile(path));
  }
};

// Puts back into /play what the storage holds for the paths (after a failed store), so that the page shows
// what is kept.
async function restoreFromStorage(paths) {
  const store = play.db.transaction(kFileStore).objectStore(kFileStore);
  const entries = await Promise.all(paths.map(path => requestDone(store.get(path))));
  paths.forEach((path, i) => {
    const here = FS.analyzePath(path);
    try {
      if (here.exists && FS.isFile(here.object.mode)) FS.unlink(path);
      if (entries[i]) loadPlayEntry(path, entries[i]);
    } catch (error) {
      console.error(`${path} could not be put back from the browser's storage:`, error);
    }
    if (entries[i]) {
      play.known.set(path, entries[i].timestamp.getTime());
    } else {
      play.known.delete(path);
    }
  });
}

// The paths of /play changed and removed since they were last stored (or loaded).
function playChanges() {
  const local = playLocalEntries();
  const changed = Object.keys(local).filter(path => play.known.get(path) !== local[path].timestamp.getTime());
  const removed = [...play.known.keys()].filter(path => !(path in local));
  return {local, changed, removed};
}

function storePlayChanges(callback) {
  const {local, changed, removed} = playChanges();
  if (changed.length === 0 && removed.length === 0) return callback(null);
  if (!play.db) {
    if (!play.opened) return callback(new Error('the files kept in the browser are not loaded'));
    const unusable = new Error('the browser\'s storage cannot be used');
    return play.opened.then(db => (db ? storePlayChanges(callback) : callback(unusable)));
  }
  let transaction;
  try {
    transaction = play.db.transaction([kFileStore], 'readwrite');
  } catch (e) {
    return callback(e);
  }
  const store = transaction.objectStore(kFileStore);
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
    const replaced = play.unloaded.filter(name => changed.includes(kPlay + '/' + name));
    if (replaced.length > 0) {
      play.unloaded = play.unloaded.filter(name => !replaced.includes(name));
      showUnloadedEntries();
    }
    callback(null);
  };
  transaction.onabort = () => callback(failure || transaction.error || new Error('IndexedDB aborted the write'));
  const put = (path, entry) => IDBFS.storeRemoteEntry(store, path, entry, stored => stored && fail(stored));
  for (const path of changed.sort()) {
    IDBFS.loadLocalEntry(path, (e, entry) => {
      if (e) return fail(e);
      const merge = Module.storeMerges[path];
      if (!merge || !entry.contents) return put(path, entry);
      const current = store.get(path);
      current.onsuccess = () => {
        try {
          const stored = current.result && current.result.contents;
          put(path, Object.assign({}, entry, {contents: merge(play.loaded.get(path), stored, entry.contents)}));
        } catch (mergeError) {
          fail(mergeError);
        }
      };
      current.onerror = () => fail(current.error);
    });
  }
  for (const path of removed.sort().reverse()) {
    try {
      IDBFS.removeRemoteEntry(store, path, gone => gone && fail(gone));
    } catch (e) {
      fail(e);
    }
  }
}

// The program's .wasm compiled from the page's head (compile_program.js), made an instance here with the
// imports emscripten gives. A failure ends the program with its reason shown, as emscripten's own does. A
// page without that script (one of an older version still in the browser's cache) gets emscripten's own
// fetch and compile.
if (typeof programCompiled !== 'undefined') {
  Module.instantiateWasm = (imports, receiveInstance) => {
    programCompiled.then(compiled => WebAssembly.instantiate(compiled, imports))
        .then(instance => receiveInstance(instance),
              error => abort(`its code could not be loaded (${error.message || error})`));
    return {};
  };
}

// /play is put in place before main, from preRun: file data can be written only once the program's memory
// exists, and play_storage.js has been reading the storage since the page's head was read.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir(kPlay);
  play.mount = FS.mount(IDBFS, {}, kPlay).mount;
  // Both FS.syncfs and emscripten's fsync come here.
  const loadOrMirror = IDBFS.syncfs;
  IDBFS.syncfs = (mount, populate, callback) => {
    if (populate || mount !== play.mount) return loadOrMirror(mount, populate, callback);
    storePlayChanges(callback);
  };
  addRunDependency('play-directory');
  loadPlayDirectory()
      .catch(error => {
        // Nothing is written back then: a save fails rather than replace what the storage keeps.
        console.error('Loading the files kept in the browser failed:', error);
        play.db = null;
      })
      .finally(() => {
        if (document.readyState === 'loading') {
          document.addEventListener('DOMContentLoaded', showUnloadedEntries);
        } else {
          showUnloadedEntries();
        }
        removeRunDependency('play-directory');
      });
});

// Stores the changes of /play in IndexedDB; resolves to 0 or an error number (SyncDirectory's): 101 for a
// full storage (a short write, as for a full disk natively), 5 (an input/output error) otherwise. With
// {restoreOnFailure: true}, a failed store also puts back in /play what the storage still holds for the
// files it changed, so that the page shows what is kept.
Module.persistFiles = ({restoreOnFailure = false} = {}) => new Promise(resolve => {
  const {changed, removed} = playChanges();
  FS.syncfs(false, error => {
    if (!error) {
      resolve(0);
      return;
    }
    console.error('Saving the files in the browser failed:', error);
    const number = error.name === 'QuotaExceededError' ? 101 : 5;
    if (!restoreOnFailure || !play.db) return resolve(number);
    restoreFromStorage([...changed, ...removed]).catch(e => console.error('Reading the browser\'s storage failed:', e))
        .finally(() => resolve(number));
  });
});

// Removes the entry (below /play) and all it holds from the storage and from /play; resolves to null or
// the error.
Module.deleteStoredEntry = name => playDatabase().then(db => new Promise(resolve => {
  const path = kPlay + '/' + name;
  if (!db) return resolve(new Error('the files kept in the browser are not loaded'));
  const transaction = db.transaction(kFileStore, 'readwrite');
  const store = transaction.objectStore(kFileStore);
  store.delete(path);
  store.delete(IDBKeyRange.bound(path + '/', path + '/\uffff'));
  transactionDone(transaction).then(() => {
    const remove = node => {
      const here = FS.analyzePath(node);
      if (!here.exists) return;
      if (FS.isDir(here.object.mode)) {
        for (const child of FS.readdir(node)) if (child !== '.' && child !== '..') remove(node + '/' + child);
        FS.rmdir(node);
      } else {
        FS.unlink(node);
      }
      play.known.delete(node);
    };
    remove(path);
    play.unloaded = play.unloaded.filter(other => other !== name && !other.startsWith(name + '/'));
    showUnloadedEntries();
    resolve(null);
  }, resolve);
}));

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
  if (action) pageScript(action)();
});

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
  shown.drawImage(screen, 0, 0, view.width, view.height);
}
window.addEventListener('resize', drawView);

// canvas#screen has a new picture: drawn on the view. The first one also lets the bar of tools be laid
// out (page.css holds it back until then: its text, the page's only text at the start, would otherwise be
// shaped before the program's script runs, and the first frame would wait for it).
function showScreen() {
  drawView();
  if (Module.firstFrameAt !== undefined) return;
  Module.firstFrameAt = performance.now();
  document.documentElement.classList.add('screen-shown');
}

// The page takes the keyboard when it loads and after a click (on its buttons too, not on a text field).
function focusScreen() {
  const screen = document.getElementById('view') || document.getElementById('screen');
  if (screen && !Module.ended) screen.focus({preventScroll: true});
}
window.addEventListener('load', focusScreen);
// A text field keeps the keyboard it was tapped for.
document.addEventListener('click', event => {
  if (!(event.target instanceof HTMLInputElement)) focusScreen();
});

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
// What reaches the window uncaught is the program's: the page's own handlers are run by pageScript.
window.addEventListener('error', event => Module.showProgramEnd('The program stopped: ' + event.message));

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
