// The play directory's storage, shared by the game's and the editor's pages: the build puts this script
// inline in the head of each page, so that the database opens and the entries of /play are read while
// the program is still fetched, compiled and started (web_page.js puts them into /play before main).
// /play lives in IndexedDB, in the database "propertygame", in emscripten's IDBFS record format (the keys
// the files' paths: /play/GAME7.pty).
const kPlay = '/play';
const kPlayDatabase = 'propertygame';
const kPlayDatabaseVersion = 21;   // IDBFS's own, so that its records stay as it reads them
const kFileStore = 'FILE_DATA';    // IDBFS's store of files
const kOldPlayDatabase = '/play';  // the database of the first versions, whose files are taken over once
const kPageStore = 'page';         // what the page keeps about the database itself

const isTemporaryName = name => name.startsWith('.save-') || name.startsWith('.upload-');

// The name below /play that a key of the database stands for, or null when it stands for none.
function playNameOf(key) {
  if (typeof key !== 'string' || !key.startsWith(kPlay + '/')) return null;
  const name = key.slice(kPlay.length + 1);
  const parts = name.split('/');
  return parts.every(part => part !== '' && part !== '.' && part !== '..' && !part.includes('\0')) ? name : null;
}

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

// The database of that name when it exists (none is created), else null.
function openExistingDatabase(name) {
  return new Promise(resolve => {
    const request = indexedDB.open(name);
    request.onupgradeneeded = () => request.transaction.abort();
    request.onsuccess = () => resolve(request.result);
    request.onerror = event => {
      event.preventDefault();
      resolve(null);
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
  if (old && old.objectStoreNames.contains(kFileStore)) {
    const store = old.transaction(kFileStore).objectStore(kFileStore);
    const [keys, values] = await Promise.all([requestDone(store.getAllKeys()), requestDone(store.getAll())]);
    entries = keys.map((key, i) => [key, values[i]]).filter(([key]) => playNameOf(key) !== null);
  }
  if (old) old.close();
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
    const name = playNameOf(cursor.key);
    if (name === null) {
      console.warn('An entry outside the play directory is ignored:', cursor.key);
    } else if (isTemporaryName(name.split('/').pop())) {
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

async function openPlayStorage() {
  const db = await openPlayDatabase();
  // Tried again at the next start when it fails.
  await takeOverOldFiles(db).catch(error => console.error('Taking over the files of "/play" failed:', error));
  return db;
}

// Started as the page's head is read: {opened, entries}. opened resolves to the database (it rejects when
// IndexedDB cannot be used), entries are those of /play ([key, record], folders before what they hold),
// the stray temporary files removed. On a first visit, when the browser lists neither this database nor
// the first versions', there are no entries to wait for: the database is made while the program starts.
const playStorageRead = (async () => {
  const listed = await listedDatabases();
  const opened = openPlayStorage();
  opened.catch(() => {});  // web_page.js reports the failure
  const firstVisit = listed && !listed.includes(kPlayDatabase) && !listed.includes(kOldPlayDatabase);
  if (firstVisit) return {opened, entries: []};
  const entries = await readPlayEntries(await opened);
  entries.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return {opened, entries};
})();
playStorageRead.catch(() => {});
