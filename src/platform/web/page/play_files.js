// The play directory /play of the program's file system, loaded from and written back to IndexedDB
// (linked with --pre-js; play_storage.js, inline in the page's head, reads the records). It is loaded
// before main, all of it: an entry that cannot be loaded (a file under a missing folder, a damaged record)
// is left as it is and named on the page, one whose key leaves /play is ignored, and temporary files of a
// tab closed in the middle of a save are removed.
// Writing it back stores the files this page changed since it loaded or last stored them (read with
// FS.stat and FS.readFile) and deletes those it removed, in one transaction that is all or nothing, so
// that what other pages of the site (another tab, the editor) stored meanwhile stays. A page may give a
// path a merge (setMerge), applied in that transaction. Without IndexedDB the files stay in memory and
// saves fail with an error number. Every failure of the storage is named on the page. What other tabs
// stored meanwhile is brought into /play on request (refresh), before the game looks for a saved game.
const playFiles = (() => {
  // playNames and playStorage are read only once the page's head is known to hold them: a page of an older
  // version, still cached, has neither, and its program then plays without saves.
  const kPlay = '/play';
  const state = {
    db: null,
    opened: null,       // a promise of the database (or null) once the entries are loaded
    known: new Map(),   // path -> the time (milliseconds) IndexedDB has from this page
    loaded: new Map(),  // path -> its bytes as loaded, for the paths of merges
    merges: new Map(),  // path -> (bytes as loaded, as stored now, as written here) -> the bytes to store
    unloaded: [],       // names (below /play) of the entries that could not be loaded
    problems: [],       // what failed in the storage, as the page names it
  };

  // Names the entries that could not be loaded and the storage's failures above the page.
  function showNotes() {
    webPage.showNote('unloaded-files', state.unloaded.length === 0 ? '' :
        `Kept in this browser but not loaded, as they cannot be read: ${state.unloaded.join(', ')}. ` +
        'They are left as they are; "Files" on the game\'s page can delete them.');
    webPage.showNote('storage-failed', state.problems.length === 0 ? '' :
        `The browser's storage failed: ${state.problems.join('; ')}.`);
  }

  function reportProblem(what, error) {
    console.error(`${what}:`, error);
    state.problems.push(`${what.charAt(0).toLowerCase()}${what.slice(1)} (${(error && error.message) || error})`);
    webPage.whenLoaded(showNotes);
  }

  // Puts one record into /play; throws when it cannot.
  function loadEntry(path, record) {
    const time = record && record.timestamp instanceof Date ? record.timestamp.getTime() : NaN;
    if (Number.isNaN(time) || typeof record.mode !== 'number') throw new Error('not a file record');
    if (FS.isDir(record.mode)) {
      FS.mkdir(path, record.mode);
    } else if (FS.isFile(record.mode) && ArrayBuffer.isView(record.contents)) {
      FS.writeFile(path, record.contents);
    } else {
      throw new Error('neither a file nor a folder');
    }
    FS.chmod(path, record.mode);
    FS.utime(path, time, time);
  }

  // The record IndexedDB keeps for a path of /play, as IDBFS wrote it.
  function recordOf(path) {
    const stat = FS.stat(path);
    if (FS.isDir(stat.mode)) return {timestamp: stat.mtime, mode: stat.mode};
    if (!FS.isFile(stat.mode)) throw new Error(`${path} is neither a file nor a folder`);
    return {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)};
  }

  // Puts the entries that play_storage.js read into /play; throws when they could not be read. The database
  // of a first visit may still be opening then: state.opened resolves once it is open (to null when it
  // cannot be used).
  async function loadDirectory() {
    if (typeof playStorage === 'undefined') throw new Error('the page has no play_storage.js');
    const {opened, entries, problems} = await playStorage.read;
    // (No destructuring in for-of loops: the build's minifier of emscripten 3.1.6 breaks them.)
    for (const pair of entries) {
      const path = pair[0];
      try {
        loadEntry(path, pair[1]);
      } catch (error) {
        console.error(`${path} could not be loaded from the browser's storage:`, error);
        state.unloaded.push(playNames.playNameOf(path));
      }
    }
    state.opened = opened.then(db => {
      state.db = db;
      for (const problem of problems) state.problems.push(problem);
      if (problems.length > 0) webPage.whenLoaded(showNotes);
      return db;
    }, error => {
      // Nothing is written back then: a save fails.
      reportProblem('Opening the files kept in the browser failed', error);
      return null;
    });
  }

  // Makes /play and loads it, holding the program's start until then (from preRun: file data can be
  // written only once the program's memory exists).
  function enter() {
    FS.mkdir(kPlay);
    addRunDependency('play-directory');
    loadDirectory()
        .catch(error => {
          // Nothing is written back then: a save fails rather than replace what the storage keeps.
          reportProblem('Loading the files kept in the browser failed; saves fail until the page is reloaded',
                        error);
          state.db = null;
        })
        .finally(() => {
          webPage.whenLoaded(showNotes);
          removeRunDependency('play-directory');
        });
  }

  // What /play holds now counts as stored (main calls it once the delivered STREETS.DAT is in place).
  function directoryLoaded() {
    state.known.clear();
    try {
      const local = playChanges.localEntries(FS, kPlay);
      for (const path of local.keys()) state.known.set(path, local.get(path).time);
    } catch (error) {
      // Every file counts as changed then, none as removed.
      reportProblem('Listing the play directory failed', error);
    }
    state.loaded.clear();
    for (const path of state.merges.keys()) {
      if (FS.analyzePath(path).exists) state.loaded.set(path, FS.readFile(path));
    }
  }

  // The database once it is open; rejects when it cannot be used.
  async function usableDatabase() {
    if (state.db) return state.db;
    if (!state.opened) throw new Error('the files kept in the browser are not loaded');
    const db = await state.opened;
    if (!db) throw new Error('the browser\'s storage cannot be used');
    return db;
  }

  // Stores the records of the changed paths and deletes the removed ones in one transaction.
  const write = (db, changed, removed) => new Promise((resolve, reject) => {
    const records = changed.map(path => [path, recordOf(path)]);
    const transaction = db.transaction(playStorage.kFileStore, 'readwrite');
    const store = transaction.objectStore(playStorage.kFileStore);
    let failure = null;
    const fail = error => {
      if (failure) return;
      failure = error || new Error('IndexedDB refused the write');
      try {
        transaction.abort();
      } catch (ignored) {
        // Already finished: onabort or oncomplete reports it.
      }
    };
    const checked = request => {
      request.onerror = event => {
        event.preventDefault();
        fail(request.error);
      };
      return request;
    };
    transaction.oncomplete = () => (failure ? reject(failure) : resolve());
    transaction.onabort = () => reject(failure || transaction.error || new Error('IndexedDB aborted the write'));
    const put = (path, record) => {
      try {
        checked(store.put(record, path));
      } catch (error) {
        fail(error);
      }
    };
    for (const pair of records) {
      const path = pair[0], record = pair[1];
      const merge = state.merges.get(path);
      if (!merge || !record.contents) {
        put(path, record);
        continue;
      }
      checked(store.get(path)).onsuccess = event => {
        try {
          const stored = event.target.result && event.target.result.contents;
          put(path, Object.assign({}, record, {contents: merge(state.loaded.get(path), stored, record.contents)}));
        } catch (error) {
          fail(error);
        }
      };
    }
    for (const path of removed) {
      try {
        checked(store.delete(path));
      } catch (error) {
        fail(error);
      }
    }
  });

  // Stores the changes of /play; rejects with the paths it tried (error.paths) when the store failed.
  async function storeChanges() {
    const none = changes => changes.changed.length === 0 && changes.removed.length === 0;
    if (none(playChanges.between(state.known, playChanges.localEntries(FS, kPlay)))) return;
    const db = await usableDatabase();
    // What /play holds once the database is there (a first visit's may still have been opening).
    const local = playChanges.localEntries(FS, kPlay);
    const changes = playChanges.between(state.known, local);
    if (none(changes)) return;
    const changed = changes.changed, removed = changes.removed;
    try {
      await write(db, changed, removed);
    } catch (error) {
      throw Object.assign(error instanceof Error ? error : new Error(String(error)), {paths: changed.concat(removed)});
    }
    for (const path of changed) state.known.set(path, local.get(path).time);
    for (const path of removed) state.known.delete(path);
    const replaced = state.unloaded.filter(name => changed.includes(playNames.pathOf(name)));
    if (replaced.length > 0) {
      state.unloaded = state.unloaded.filter(name => !replaced.includes(name));
      showNotes();
    }
  }

  // Puts back into /play what the storage holds for the paths (after a failed store), so that the page
  // shows what is kept.
  async function restoreFromStorage(paths) {
    const store = state.db.transaction(playStorage.kFileStore).objectStore(playStorage.kFileStore);
    const records = await Promise.all(paths.map(path => playStorage.requestDone(store.get(path))));
    paths.forEach((path, i) => {
      const here = FS.analyzePath(path);
      try {
        if (here.exists && FS.isFile(here.object.mode)) FS.unlink(path);
        if (records[i]) loadEntry(path, records[i]);
      } catch (error) {
        console.error(`${path} could not be put back from the browser's storage:`, error);
      }
      if (records[i]) {
        state.known.set(path, records[i].timestamp.getTime());
      } else {
        state.known.delete(path);
      }
    });
  }

  // Stores the changes of /play in IndexedDB; resolves to 0 or an error number (SyncDirectory's): 101 for a
  // full storage (a short write, as for a full disk natively), 5 (an input/output error) otherwise. With
  // {restoreOnFailure: true}, a failed store also puts back in /play what the storage still holds for the
  // files it changed, so that the page shows what is kept.
  async function persist({restoreOnFailure = false} = {}) {
    try {
      await storeChanges();
      return 0;
    } catch (error) {
      console.error('Saving the files in the browser failed:', error);
      const number = error && error.name === 'QuotaExceededError' ? 101 : 5;
      if (restoreOnFailure && state.db && error.paths) {
        await restoreFromStorage(error.paths)
            .catch(failure => reportProblem('Reading back what the browser keeps after a failed save failed', failure));
      }
      return number;
    }
  }

  // Brings into /play what other tabs stored or deleted since this page loaded or stored it (see
  // playChanges.toRefresh); what this page changed and has not stored yet stays. An entry that cannot be
  // loaded stays as this page had it (logged); a storage that cannot be read is named on the page.
  async function refresh() {
    let db;
    try {
      db = await usableDatabase();
    } catch (error) {
      return;  // nothing is stored to bring in
    }
    try {
      const store = db.transaction(playStorage.kFileStore).objectStore(playStorage.kFileStore);
      const [keys, values] = await Promise.all([playStorage.requestDone(store.getAllKeys()),
                                                playStorage.requestDone(store.getAll())]);
      const records = new Map(), stored = new Map();
      keys.forEach((key, i) => {
        const name = playNames.playNameOf(key);
        const record = values[i];
        if (name === null || playNames.isTemporaryKey(key) || state.unloaded.includes(name)) return;
        if (!record || !(record.timestamp instanceof Date)) return;
        records.set(key, record);
        stored.set(key, record.timestamp.getTime());
      });
      const plan = playChanges.toRefresh(state.known, playChanges.localEntries(FS, kPlay), stored);
      for (const path of plan.load) {
        const record = records.get(path);
        try {
          const here = FS.analyzePath(path);
          if (here.exists && FS.isDir(here.object.mode) !== FS.isDir(record.mode)) {
            throw new Error('a file and a folder of the same name');
          }
          if (here.exists && FS.isDir(record.mode)) {
            FS.utime(path, stored.get(path), stored.get(path));
          } else {
            loadEntry(path, record);  // over the file this page had
          }
          state.known.set(path, stored.get(path));
          if (state.merges.has(path) && record.contents) state.loaded.set(path, record.contents);
        } catch (error) {
          console.error(`${path}, stored by another tab, could not be loaded:`, error);
        }
      }
      for (const path of plan.remove) {
        try {
          if (FS.isDir(FS.stat(path).mode)) {
            FS.rmdir(path);
          } else {
            FS.unlink(path);
          }
          state.known.delete(path);
        } catch (error) {
          console.error(`${path}, deleted by another tab, could not be removed:`, error);
        }
      }
    } catch (error) {
      reportProblem('Reading what other tabs stored failed', error);
    }
  }

  // Removes the entry (below /play) and all it holds from the storage and from /play; resolves to null or
  // the error.
  async function deleteEntry(name) {
    const path = playNames.pathOf(name);
    try {
      const db = await usableDatabase().catch(() => {
        throw new Error('the files kept in the browser are not loaded');
      });
      const transaction = db.transaction(playStorage.kFileStore, 'readwrite');
      const store = transaction.objectStore(playStorage.kFileStore);
      store.delete(path);
      store.delete(IDBKeyRange.bound(path + '/', path + '/\uffff'));
      await playStorage.transactionDone(transaction);
    } catch (error) {
      return error;
    }
    const remove = node => {
      const here = FS.analyzePath(node);
      if (!here.exists) return;
      if (FS.isDir(here.object.mode)) {
        for (const child of FS.readdir(node)) if (child !== '.' && child !== '..') remove(node + '/' + child);
        FS.rmdir(node);
      } else {
        FS.unlink(node);
      }
      state.known.delete(node);
    };
    remove(path);
    state.unloaded = state.unloaded.filter(other => other !== name && !other.startsWith(name + '/'));
    showNotes();
    return null;
  }

  // One read and one write of the program's file system (errors are logged: the program's own read of
  // the copy names the failure).
  function copyFile(from, to) {
    try {
      FS.writeFile(to, FS.readFile(from));
    } catch (error) {
      console.error(`Copying ${from} failed:`, error);
    }
  }

  return {
    enter,
    directoryLoaded,
    persist,
    refresh,
    deleteEntry,
    copyFile,
    unloaded: () => state.unloaded.slice(),
    setMerge: (path, merge) => state.merges.set(path, merge),
  };
})();
