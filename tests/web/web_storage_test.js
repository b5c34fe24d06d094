// What the pages keep in the browser, under attack: entries that cannot be loaded (under a missing folder,
// damaged, a folder named as a saved game) skipped and named, with the program started only once all the
// rest is loaded; a key leaving the play directory ignored; stray temporary files removed; the editor's
// save over another tab's STREETS.DAT; a failure of the page's own script that leaves the game playing;
// failed uploads and deletes shown as failed; an upload's name with a NUL; a huge file among others; the
// first versions' database "/play" taken over once; a database written by the pages of IDBFS's days loaded as
// it is, its single resume point made one tab's.
// Usage: node web_storage_test.js NATIVE_BUILD [DIRECTORY] (default: build/web of the repository), where
// NATIVE_BUILD holds tests/e2e/native_save.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, endText, kPlayDatabase, launchBrowser, screens, storedFile, waitFor} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const nativeBuild = process.argv[2] || path.join(root, 'build', 'dev');
const pageDirectory = process.argv[3] || path.join(root, 'build', 'web');

const tally = checks('web_storage');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const {yellow, green, frame} = screens;
const name7 = [`255,86=${yellow}`, `256,86=${yellow}`, `268,83=${green}`, `285,80=${green}`];
const kSlot = 13;
const kFile = 0o100644;
const kFolder = 0o40755;

// STREETS.DAT with the names of the entries given ({entry: name}) changed.
function streetsWith(names) {
  const bytes = Buffer.from(delivered);
  for (const [entry, name] of Object.entries(names)) {
    bytes.fill(0, entry * kSlot, (Number(entry) + 1) * kSlot);
    bytes[entry * kSlot] = name.length;
    bytes.write(name, entry * kSlot + 1, 'latin1');
  }
  return bytes;
}

// Puts raw records into the database (of the page's origin): [key, mode, bytes or null for none].
async function putEntries(page, database, entries) {
  return page.evaluate((name, list) => new Promise(resolve => {
    const open = indexedDB.open(name, 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    open.onerror = () => resolve(false);
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      for (const [key, mode, bytes] of list) {
        const entry = {timestamp: new Date(), mode};
        if (bytes) entry.contents = new Uint8Array(bytes);
        transaction.objectStore('FILE_DATA').put(entry, key);
      }
      transaction.oncomplete = () => {
        db.close();
        resolve(true);
      };
      transaction.onabort = () => resolve(false);
    };
  }), database, entries.map(([key, mode, bytes]) => [key, mode, bytes ? Array.from(bytes) : null]));
}

async function storedKeys(page) {
  return page.evaluate(name => new Promise(resolve => {
    const open = indexedDB.open(name);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      get.onsuccess = () => {
        open.result.close();
        resolve(get.result);
      };
    };
  }), kPlayDatabase);
}

const screenText = page => page.$eval('#screen-text', element => element.textContent);
const statusText = page => page.$eval('#files-status', element => element.textContent);
const listed = (page, body) => page.$$eval(`#${body} tr td:first-child`, cells => cells.map(c => c.textContent));
const ended = page => page.$eval('#end', element => !element.hidden);

async function waitForText(page, read, text, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if ((await read(page)).includes(text)) return true;
    await sleep(50);
  }
  return false;
}

async function upload(page, ...files) {
  await page.$eval('#files-status', element => { element.textContent = ''; });
  await (await page.$('#upload')).uploadFile(...files);
  return reportOf(page);
}

// The Files dialog's report once there is one; empty after 20 s without.
async function reportOf(page) {
  await page.waitForFunction(() => document.getElementById('files-status').textContent !== '', {timeout: 20000})
      .catch(() => null);
  return statusText(page);
}

// Clicks the button of the Files dialog's row; false when there is none.
async function clickRowButton(page, name, label) {
  return page.evaluate((file, text) => {
    const row = [...document.querySelectorAll('#files tr')].find(r => r.firstChild.textContent === file);
    const button = row && [...row.querySelectorAll('button')].find(b => b.textContent === text);
    if (button) button.click();
    return Boolean(button);
  }, name, label);
}

async function openGame(page, url) {
  await page.goto(url);
  return waitFor(page, frame);
}

async function renameInEditor(page, block, number, name) {
  await page.keyboard.type(block);
  await page.keyboard.type(String(number) + name);
  await page.keyboard.press('Enter');
  return waitForText(page, screenText, `${number}) ${name}`);
}

const delivered = fs.readFileSync(path.join(root, 'assets', 'STREETS.DAT'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-storage-'));
fs.writeFileSync(path.join(work, 'STREETS.DAT'), delivered);
execFileSync(path.resolve(nativeBuild, 'tests', 'e2e', 'native_save'), ['7'], {cwd: work});
const game7 = fs.readFileSync(path.join(work, 'GAME7.pty'));
const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  page.on('dialog', dialog => dialog.accept());
  await page.setViewport({width: 1024, height: 768});

  // The storage as a tab closed mid-save and odd entries leave it; the entries under a missing folder sort
  // first, so that their failure comes before STREETS.DAT is read.
  check(await openGame(page, url), 'the game\'s page starts on an empty storage');
  const duskRow = streetsWith({14: 'Dusk Row'});
  check(await putEntries(page, kPlayDatabase, [
    ['/play/A/GAME1.pty', kFile, game7],
    ['/play/GAME2.pty', kFile, null],
    ['/play/GAME7.pty', kFile, game7],
    ['/play/GAME9.pty', kFolder, null],
    ['/play/STREETS.DAT', kFile, duskRow],
    ['/play/../delivered/STREETS.DAT', kFile, streetsWith({13: 'Planted'})],
    ['/play/.save-a1b2c3', kFile, game7],
    ['/play/.upload-x1y2', kFile, duskRow],
  ]), 'odd entries stored');

  // The editor starts only once STREETS.DAT is loaded.
  await page.goto(url + 'editor.html');
  await waitForText(page, screenText, 'First Letter');
  await page.keyboard.type('d');
  check(await waitForText(page, screenText, '2) Dusk Row'), 'the editor shows the stored names, not the delivered ones');
  const note = await page.$eval('#unloaded-files', element => element.textContent).catch(() => '');
  check(note.includes('A/GAME1.pty') && note.includes('GAME2.pty') && !note.includes('GAME7.pty'),
        `the page names the entries it could not load ("${note}")`);
  const keys = await storedKeys(page);
  check(!keys.some(key => key.includes('.save-') || key.includes('.upload-')), `the stray temporary files are removed (${keys})`);
  check(keys.includes('/play/A/GAME1.pty') && keys.includes('/play/GAME2.pty'), 'the unloadable entries are kept');

  // Another tab stores STREETS.DAT meanwhile; the editor's save keeps what it stored and adds its own name.
  const other = await browser.newPage();
  other.on('dialog', dialog => dialog.accept());
  await openGame(other, url);
  await other.click('#files-open');
  const uploaded = path.join(work, 'STREETS.DAT');
  const otherTabs = streetsWith({14: 'Dusk Row', 30: 'Harbour St'});
  fs.writeFileSync(uploaded, otherTabs);
  check((await upload(other, uploaded)).includes('STREETS.DAT stored'), 'another tab uploads STREETS.DAT');
  await page.bringToFront();
  await page.keyboard.press('Enter');
  check(await renameInEditor(page, 'd', 1, 'Dawn Way'), 'the editor renames street 1 of block D');
  await page.keyboard.type('q');
  await page.waitForSelector('#end:not([hidden])', {timeout: 10000}).catch(() => null);
  const saved = await storedFile(page, 'STREETS.DAT');
  const entry13 = saved && Buffer.from(saved).subarray(13 * kSlot, 14 * kSlot);
  const rest = bytes => Buffer.concat([bytes.subarray(0, 13 * kSlot), bytes.subarray(14 * kSlot)]);
  check(saved && entry13[0] === 8 && entry13.toString('latin1', 1, 9) === 'Dawn Way' &&
        rest(Buffer.from(saved)).equals(rest(otherTabs)),
        'STREETS.DAT holds the other tab\'s names and the editor\'s one, nothing else changed');
  await other.close();

  // The game's page: the delivered names untouched, the odd entries listed apart and deletable.
  check(await openGame(page, url), 'the game\'s page starts with the odd entries stored');
  const deliveredHere = await page.evaluate(() => Array.from(FS.readFile('/delivered/STREETS.DAT')));
  check(Buffer.from(deliveredHere).equals(delivered), 'a key leaving the play directory is ignored');
  await page.click('#files-open');
  check((await listed(page, 'saved-games')).join() === 'GAME7.pty', 'only the readable saved game is listed');
  check((await listed(page, 'odd-entries')).join() === 'A/GAME1.pty,GAME2.pty,GAME9.pty',
        `the entries of no use are listed apart (${await listed(page, 'odd-entries')})`);
  await clickRowButton(page, 'GAME9.pty', 'Delete');
  await clickRowButton(page, 'A/GAME1.pty', 'Delete');
  check(await waitForText(page, statusText, 'A/GAME1.pty deleted'), 'an unloadable entry is deleted');
  const left = await storedKeys(page);
  check(!left.includes('/play/GAME9.pty') && !left.includes('/play/A/GAME1.pty') && left.includes('/play/GAME2.pty'),
        `the folder and the unloadable entry are gone from the storage (${left})`);

  // A failure of the page's own script is reported in the dialog; the game plays on.
  await page.evaluate(() => {
    window.realReadFile = FS.readFile;
    FS.readFile = () => { throw new Error('a planted failure'); };
  });
  await clickRowButton(page, 'GAME7.pty', 'Download');
  check(await waitForText(page, statusText, 'a planted failure'), `the page's failure is shown in the dialog ("${await statusText(page)}")`);
  await page.evaluate(() => { FS.readFile = window.realReadFile; });
  check(!(await ended(page)), 'the game has not ended');

  // Failed uploads and deletes are shown as failed, with what the storage holds.
  const game5 = path.join(work, 'GAME5.pty');
  fs.writeFileSync(game5, game7);
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('The storage is full', 'QuotaExceededError'); };
  });
  let report = await upload(page, game5);
  check(report.includes('GAME5.pty was not stored: the browser\'s storage is full'), `a refused upload says so ("${report}")`);
  check((await listed(page, 'saved-games')).join() === 'GAME7.pty' &&
        !(await page.evaluate(() => FS.analyzePath('/play/GAME5.pty').exists)), 'the refused upload is not listed');
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = window.realPut;
    window.realDelete = IDBObjectStore.prototype.delete;
    IDBObjectStore.prototype.delete = () => { throw new DOMException('The storage failed', 'UnknownError'); };
  });
  await clickRowButton(page, 'GAME7.pty', 'Delete');
  check(await waitForText(page, statusText, 'GAME7.pty was not deleted'), 'a refused delete says so');
  check((await listed(page, 'saved-games')).join() === 'GAME7.pty' && (await storedFile(page, 'GAME7.pty')) !== null,
        'the saved game the delete left is still listed');
  await page.evaluate(() => { IDBObjectStore.prototype.delete = window.realDelete; });

  // A name with a NUL is judged whole; a huge file is refused by its size, and the file beside it stored.
  const before = await storedFile(page, 'STREETS.DAT');
  await page.$eval('#files-status', element => { element.textContent = ''; });
  await page.evaluate(bytes => {
    const input = document.getElementById('upload');
    const files = new DataTransfer();
    files.items.add(new File([new Uint8Array(bytes)], 'GAME1.pty\0/../STREETS.DAT'));
    input.files = files.files;
    input.dispatchEvent(new Event('change'));
  }, Array.from(game7));
  report = await reportOf(page);
  check(report.includes('is refused') && Buffer.from(await storedFile(page, 'STREETS.DAT')).equals(Buffer.from(before)),
        `a name with a NUL is refused, STREETS.DAT kept ("${report}")`);
  const huge = path.join(work, 'GAME4.pty');
  fs.closeSync(fs.openSync(huge, 'w'));
  fs.truncateSync(huge, 3 * 1024 ** 3);
  const game6 = path.join(work, 'GAME6.pty');
  fs.writeFileSync(game6, game7);
  report = await upload(page, huge, game6);
  const lines = report.split('\n');
  check(lines.length === 2 && lines[0].includes('GAME4.pty is refused: it has 3221225472 bytes') &&
        lines[1].includes('GAME6.pty stored'), `each file of the selection has its line ("${report}")`);
  fs.rmSync(huge);

  await page.click('#files-close');
  await page.keyboard.type('17');
  await page.keyboard.press('Enter');
  check(await waitFor(page, name7), 'the game plays on: saved game 7 loads');

  // The first versions' database "/play" on a new origin: its files are taken over once, and it stays.
  const local = url.replace('127.0.0.1', 'localhost');
  await page.goto(local + 'no-page');
  check(await putEntries(page, '/play', [['/play/GAME7.pty', kFile, game7], ['/play/STREETS.DAT', kFile, duskRow]]),
        'a database "/play" of the first versions stored');
  check(await openGame(page, local), 'the page starts on the other origin');
  const taken = await storedFile(page, 'GAME7.pty');
  check(taken && Buffer.from(taken).equals(game7) && Buffer.from(await storedFile(page, 'STREETS.DAT')).equals(duskRow),
        'its saved game and STREETS.DAT are taken over');
  await page.click('#files-open');
  await clickRowButton(page, 'GAME7.pty', 'Delete');
  await waitForText(page, statusText, 'GAME7.pty deleted');
  await openGame(page, local);
  await page.click('#files-open');
  check((await listed(page, 'saved-games')).length === 0, 'a saved game deleted after the taking over stays deleted');

  // A STREETS.DAT that cannot be loaded is not replaced by the delivered one: the program cannot read it,
  // the page names it, and the Files part at the end puts the delivered names in its place on request.
  check(await putEntries(page, kPlayDatabase, [['/play/STREETS.DAT', kFile, null]]), 'a damaged STREETS.DAT stored');
  await page.goto(local);
  const text = await endText(page);
  check(text.includes('Runtime error 2 at reading STREETS.DAT'), `the game cannot read STREETS.DAT ("${text}")`);
  check((await page.$eval('#unloaded-files', element => element.textContent).catch(() => '')).includes('STREETS.DAT'),
        'the page names STREETS.DAT as not loaded');
  await page.click('#files-open-at-end');
  await clickRowButton(page, 'STREETS.DAT', 'Restore the delivered names');
  check(await waitForText(page, statusText, 'The delivered street names are back'), 'the delivered names are restored');
  check(Buffer.from(await storedFile(page, 'STREETS.DAT')).equals(delivered) &&
        (await listed(page, 'odd-entries')).length === 0 && !(await page.$('#unloaded-files')),
        'STREETS.DAT is the delivered one, no longer named as not loaded');

  // A first visit (a fresh browser): the program starts before its database is made, and what is stored
  // meanwhile waits for it. The page's opening of the database is held until the first store begins.
  const firstVisit = await launchBrowser();
  try {
    const fresh = (await firstVisit.pages())[0];
    fresh.on('pageerror', error => errors.push(error.message));
    await fresh.evaluateOnNewDocument(() => {
      const open = indexedDB.open.bind(indexedDB);
      let release;
      const released = new Promise(resolve => {
        release = resolve;
      });
      window.releaseDatabaseOpen = release;
      indexedDB.open = (...args) => {
        const handlers = {};
        let request = null;
        released.then(() => {
          request = open(...args);
          Object.assign(request, handlers);
        });
        const held = {};
        for (const name of ['onsuccess', 'onerror', 'onupgradeneeded', 'onblocked']) {
          Object.defineProperty(held, name, {set: handler => {
            handlers[name] = handler;
            if (request) request[name] = handler;
          }});
        }
        for (const name of ['result', 'error', 'transaction', 'readyState']) {
          Object.defineProperty(held, name, {get: () => request[name]});
        }
        return held;
      };
    });
    check(await openGame(fresh, url), 'a first visit shows its first frame while its database is not open yet');
    await fresh.evaluate(() => {
      const persist = playFiles.persist;
      playFiles.persist = options => {
        const stored = persist(options);
        window.releaseDatabaseOpen();
        return stored;
      };
    });
    await fresh.click('#files-open');
    const upload5 = path.join(work, 'GAME5.pty');
    fs.writeFileSync(upload5, game7);
    const report = await upload(fresh, upload5);
    const stored5 = await storedFile(fresh, 'GAME5.pty');
    check(report.includes('GAME5.pty stored') && stored5 && Buffer.from(stored5).equals(game7),
          `an upload before the database is open is stored once it is ("${report}")`);
  } finally {
    await firstVisit.close();
  }

  // The stored files read before the program's memory exists (its compiling held until then, as a page
  // served from the service worker may have them): they are loaded all the same.
  const early = await browser.newPage();
  early.on('pageerror', error => errors.push(error.message));
  await early.evaluateOnNewDocument(() => {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (...args) =>
      playStorage.read.then(() => new Promise(resolve => setTimeout(resolve))).then(() => instantiate(...args));
  });
  check(await openGame(early, local) && !(await early.$('#unloaded-files')),
        'the stored files read before the program\'s memory exists are loaded');
  await early.close();

  // A database as the pages wrote it while their storage was emscripten's IDBFS (old_storage_fixture.json,
  // made by make_old_storage_fixture.js): a saved game, the resume point, STREETS.DAT renamed in the
  // editor. The page offers the resume point, lists and loads every file as stored, changes none of them,
  // and the editor shows the renamed street.
  const fixture = JSON.parse(fs.readFileSync(path.join(here, 'old_storage_fixture.json'), 'utf8'));
  const oldVisit = await launchBrowser();
  try {
    const old = (await oldVisit.pages())[0];
    old.on('pageerror', error => errors.push(error.message));
    await old.goto(url + 'page.css');
    check(await old.evaluate(written => new Promise(resolve => {
      const open = indexedDB.open(written.database, written.version);
      open.onupgradeneeded = () => {
        open.result.createObjectStore(written.store).createIndex('timestamp', 'timestamp', {unique: false});
      };
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        const transaction = open.result.transaction(written.store, 'readwrite');
        for (const record of written.records) {
          const value = {timestamp: new Date(record.timestamp), mode: record.mode};
          if (record.contents !== null) {
            value.contents = Uint8Array.from(atob(record.contents), c => c.charCodeAt(0));
          }
          transaction.objectStore(written.store).put(value, record.key);
        }
        transaction.oncomplete = () => {
          open.result.close();
          resolve(true);
        };
        transaction.onabort = () => resolve(false);
      };
    }), fixture), 'the records of a database written through IDBFS are stored');
    await old.goto(url);
    check(await old.waitForSelector('#resume[open]', {timeout: 10000}).catch(() => null),
          'the page offers the game its resume point left in play');
    const isOldPoint = record => record.key.startsWith('/play/RESUME.');
    const files = fixture.records.filter(record => record.contents !== null && !isOldPoint(record));
    const differing = await old.evaluate(list => list.filter(record => {
      const loaded = FS.analyzePath(record.key).exists ? FS.readFile(record.key) : new Uint8Array();
      return btoa(String.fromCharCode(...loaded)) !== record.contents;
    }).map(record => record.key), files);
    check(differing.length === 0, `every file is loaded with its stored bytes (differing: ${differing})`);
    // The old point (RESUME.pty, RESUME.nam "7") becomes the tab's own, record and name in one file.
    const oldPoint = Buffer.concat(['/play/RESUME.pty', '/play/RESUME.nam'].map(
        key => Buffer.from(fixture.records.find(record => record.key === key).contents, 'base64')));
    const offerText = await old.$eval('#resume-text', element => element.textContent);
    const tabPoint = await old.evaluate(() => FS.readdir('/play').filter(name => /^RESUME\.[a-z0-9]{5}$/.test(name)));
    const tabPointStored = tabPoint.length === 1 ? await storedFile(old, tabPoint[0]) : null;
    const oldLeft = (await storedFile(old, 'RESUME.pty')) || (await storedFile(old, 'RESUME.nam'));
    check(tabPointStored && Buffer.from(tabPointStored).equals(oldPoint) && !oldLeft &&
          offerText.startsWith('The game "7" of Ann and Bo'),
          `the old resume point is the tab's own now, and offered ("${offerText}", ${tabPoint})`);
    await old.click('#resume-new');
    check(await waitFor(old, frame), 'a new start opens the setup menu');
    const second = await oldVisit.newPage();
    second.on('pageerror', error => errors.push(error.message));
    await second.goto(url);
    check(await waitFor(second, frame) && !(await second.$('#resume[open]')),
          'another tab, opened meanwhile, is not offered the game of the old resume point');
    await second.close();
    await old.click('#files-open');
    const streetsNote = await old.$eval('#streets-file td:nth-child(2)', cell => cell.textContent);
    check((await listed(old, 'saved-games')).join() === 'GAME7.pty' && streetsNote === 'names changed in this browser',
          `the Files dialog lists GAME7.pty and the changed STREETS.DAT ("${streetsNote}")`);
    const kept = fixture.records.filter(record => !record.key.startsWith('/play/RESUME.'));
    const changed = [];
    for (const record of kept) {
      const stored = await storedFile(old, record.key.slice('/play/'.length));
      if (!stored || Buffer.from(stored).toString('base64') !== record.contents) changed.push(record.key);
    }
    check(changed.length === 0, `the stored saved game and STREETS.DAT stay as they were (changed: ${changed})`);
    await old.goto(url + 'editor.html');
    await waitForText(old, screenText, 'First Letter');
    await old.keyboard.type('d');
    check(await waitForText(old, screenText, '1) Dawn Way'), 'the editor shows the street renamed in the old build');
  } finally {
    await oldVisit.close();
  }

  check(errors.length === 0, `no script errors on the pages ${errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}

fs.rmSync(work, {recursive: true});
tally.end();
