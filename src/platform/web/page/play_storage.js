// The play directory's storage in IndexedDB, shared by the game's and the editor's pages: the build puts
// this script inline in the head of each page (after play_names.js), so that the database opens and the
// entries of /play are read while the program is still fetched, compiled and started (play_files.js puts
// them into /play before main and writes the changes back).
// The database "propertygame" (version 21) holds the files in its store FILE_DATA, one record a file or
// folder, the key its path (/play/GAME7.pty), the value {timestamp: Date, mode: number, contents:
// Uint8Array (files only)}: the records emscripten's IDBFS wrote in earlier versions of the page, kept as
// they are. The first versions' database "/play" is taken over once.
const playStorage = (() => {
  const kPlayDatabase = 'propertygame';
  const kPlayDatabaseVersion = 21;   // IDBFS's own, so that its records stay as they were written
  const kFileStore = 'FILE_DATA';    // IDBFS's store of files
  const kOldPlayDatabase = '/play';  // the database of the first versions, whose files are taken over once
  const kPageStore = 'page';         // what the page keeps about the database itself

  const requestDone = request => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = event => {
      event.preventDefault();
      reject(request.error);
    };
  });

  const transactionDone = transaction => new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error || new Error('IndexedDB aborted the transaction'));
  });

  function openPlayDatabase() {
    const request = indexedDB.open(kPlayDatabase, kPlayDatabaseVersion);
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(kFileStore)) {
        db.createObjectStore(kFileStore).createIndex('timestamp', 'timestamp', {unique: false});
      }
      if (!db.objectStoreNames.contains(kPageStore)) db.createObjectStore(kPageStore);
    };
    return requestDone(request);
  }

  // The database of that name when it exists (none is created), else null; rejects when it cannot be
  // opened.
  function openExistingDatabase(name) {
    return new Promise((resolve, reject) => {
      let missing = false;
      const request = indexedDB.open(name);
      request.onupgradeneeded = () => {
        missing = true;
        request.transaction.abort();
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = event => {
        event.preventDefault();
        if (missing) {
          resolve(null);
        } else {
          reject(request.error);
        }
      };
    });
  }

  // Takes over the files of the first versions' database once: those this database does not hold yet. The
  // old database stays as it is.
  async function takeOverOldFiles(db) {
    const marker = 'took over ' + kOldPlayDatabase;
    if (await requestDone(db.transaction(kPageStore).objectStore(kPageStore).get(marker))) return;
    const old = await openExistingDatabase(kOldPlayDatabase);
    let entries = [];
    try {
      if (old && old.objectStoreNames.contains(kFileStore)) {
        const store = old.transaction(kFileStore).objectStore(kFileStore);
        const [keys, values] = await Promise.all([requestDone(store.getAllKeys()), requestDone(store.getAll())]);
        entries = keys.map((key, i) => [key, values[i]]).filter(([key]) => playNames.playNameOf(key) !== null);
      }
    } finally {
      if (old) old.close();
    }
    const transaction = db.transaction([kFileStore, kPageStore], 'readwrite');
    const files = transaction.objectStore(kFileStore);
    for (const entry of entries) {
      files.add(entry[1], entry[0]).onerror = event => {
        event.preventDefault();  // this database has its own file of that name
        event.stopPropagation();
      };
    }
    transaction.objectStore(kPageStore).put(new Date(), marker);
    await transactionDone(transaction);
  }

  // Every entry of the play directory, in one transaction that also removes the stray temporary files.
  async function readPlayEntries(db) {
    const transaction = db.transaction(kFileStore, 'readwrite');
    const entries = [];
    const cursorRequest = transaction.objectStore(kFileStore).openCursor();
    cursorRequest.onsuccess = () => {
      const cursor = cursorRequest.result;
      if (!cursor) return;
      if (playNames.playNameOf(cursor.key) === null) {
        console.warn('An entry outside the play directory is ignored:', cursor.key);
      } else if (playNames.isTemporaryKey(cursor.key)) {
        cursor.delete();
      } else {
        entries.push([cursor.key, cursor.value]);
      }
      cursor.continue();
    };
    await transactionDone(transaction);
    return entries;
  }

  // The names of the site's databases, or null when the browser cannot list them.
  async function listedDatabases() {
    if (typeof indexedDB.databases !== 'function') return null;
    try {
      return (await indexedDB.databases()).map(info => info.name);
    } catch (error) {
      return null;
    }
  }

  // Started as the page's head is read: {opened, entries, problems}. opened resolves to the database (it
  // rejects when IndexedDB cannot be used), entries are those of /play ([key, record], folders before what
  // they hold), the stray temporary files removed; problems are the failures the page reports (taking
  // over the first versions' files, tried again at the next start). On a first visit, when the browser
  // lists neither this database nor the first versions', there are no entries to wait for: the database
  // is made while the program starts. It rejects when the entries cannot be read.
  const read = (async () => {
    const listed = await listedDatabases();
    const problems = [];
    const opened = openPlayDatabase().then(db => takeOverOldFiles(db).then(() => db, error => {
      console.error('Taking over the files of "/play" failed:', error);
      problems.push(`the files of the page's first versions were not taken over (${error.message || error})`);
      return db;
    }));
    opened.catch(() => {});  // play_files.js reports the failure
    const firstVisit = listed && !listed.includes(kPlayDatabase) && !listed.includes(kOldPlayDatabase);
    if (firstVisit) return {opened, entries: [], problems};
    const entries = await readPlayEntries(await opened);
    entries.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    return {opened, entries, problems};
  })();
  read.catch(() => {});

  return {kFileStore, requestDone, transactionDone, read};
})();
