// Writes tests/web/old_storage_fixture.json: the play directory's IndexedDB records as a build of the pages
// whose storage was emscripten's IDBFS wrote them, after a game played there (saved as GAME7 at the end of
// its first round, which also leaves the resume point) and a street renamed in the editor. Run against
// such a build (web directory), it is how the fixture was made; the storage test loads the fixture.
// Usage: node tests/web/make_old_storage_fixture.js WEB_DIRECTORY [OUT]
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {kPlayDatabase, launchBrowser, screens, shows, storedFile, typeNewGame, waitFor} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = process.argv[3] || path.join(here, 'old_storage_fixture.json');
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function until(what, test, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await test()) return;
    await sleep(50);
  }
  throw new Error(`no ${what}`);
}

const {server, url} = await serve(process.argv[2]);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.goto(url);
  await waitFor(page, screens.frame);
  await typeNewGame(page, 1);
  await until('closing prompt', async () => {
    if (await shows(page, screens.closing)) return true;
    for (const question of [screens.buying, screens.buyProperty]) {
      if (await shows(page, question)) await page.keyboard.type('n');
    }
    return false;
  });
  await page.keyboard.type('x2');
  await page.keyboard.type('7');
  await page.keyboard.press('Enter');
  await until('GAME7.pty and RESUME.pty', async () =>
    (await storedFile(page, 'GAME7.pty')) !== null && (await storedFile(page, 'RESUME.pty')) !== null);

  await page.goto(url + 'editor.html');
  const screenText = () => page.$eval('#screen-text', element => element.textContent).catch(() => '');
  await until('editor', async () => (await screenText()).includes('First Letter'));
  await page.keyboard.type('d');
  await page.keyboard.type('1Dawn Way');
  await page.keyboard.press('Enter');
  await until('renamed street', async () => (await screenText()).includes('1) Dawn Way'));
  await page.keyboard.type('q');
  await page.waitForSelector('#end:not([hidden])', {timeout: 10000});

  const records = await page.evaluate(database => new Promise((resolve, reject) => {
    const open = indexedDB.open(database);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => resolve(keys.result.map((key, i) => {
        const value = values.result[i];
        return {key, timestamp: value.timestamp.toISOString(), mode: value.mode,
                contents: value.contents ? btoa(String.fromCharCode(...value.contents)) : null};
      }));
    };
  }), kPlayDatabase);
  const fixture = {database: kPlayDatabase, version: 21, store: 'FILE_DATA', records};
  fs.writeFileSync(out, JSON.stringify(fixture, null, 1) + '\n');
  console.log(`${out}: ${records.map(record => record.key).join(', ')}`);
} finally {
  await browser.close();
  server.close();
}
