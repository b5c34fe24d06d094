// The game's page open in two tabs of one browser: each tab keeps its own resume point, its record and
// name written as one, whatever the other tab writes meanwhile; a save finds the file that another tab
// stored for the same game name in another case; a write the storage refuses leaves the point whole; a
// closed tab's game is offered to the next tab, one tab a game, and a reloaded tab gets its own back.
// Usage: node web_tabs_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, kPlayDatabase, launchBrowser, screens, shows, typeNewGame, waitFor} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDirectory = process.argv[2] || path.join(here, '..', '..', 'build', 'web');

const tally = checks('web_tabs');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const {frame, closing, buying, buyProperty} = screens;
const kRecordSize = 439;
const kNamesAt = kRecordSize - 7 * 9;  // the record ends with seven names of a length byte and 8 characters

// Every record the storage holds below /play: name -> bytes.
async function storedFiles(page) {
  return page.evaluate(database => new Promise((resolve, reject) => {
    const open = indexedDB.open(database);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        open.result.close();
        const files = {};
        keys.result.forEach((key, i) => {
          if (values.result[i].contents) files[key.slice('/play/'.length)] = Array.from(values.result[i].contents);
        });
        resolve(files);
      };
    };
  }), kPlayDatabase);
}

const text = bytes => String.fromCharCode(...bytes.slice(1, 1 + bytes[0]));
const playersOf = record => Array.from({length: record[0]}, (_, i) => text(record.slice(kNamesAt + 9 * (i + 1))));
const roundOf = record => record[4] + 256 * record[5];

// The resume points as stored, as "name: players, round" ("-" for a game never saved): the tabs' (the
// record and the name in one file) and the single one of the earlier pages (RESUME.pty and RESUME.nam).
async function storedPoints(page) {
  const files = await storedFiles(page);
  const point = (record, name) => `${name.length === 0 || name[0] === 0 ? '-' : text(name)}: ` +
                                  `${playersOf(record).join(' ')}, ${roundOf(record)}`;
  const points = Object.keys(files).filter(name => /^RESUME\.[a-z0-9]{5}$/.test(name))
                     .map(name => point(files[name].slice(0, kRecordSize), files[name].slice(kRecordSize)));
  if (files['RESUME.pty'] && files['RESUME.nam']) points.push(point(files['RESUME.pty'], files['RESUME.nam']));
  return points.sort();
}

async function waitGone(page, pixels) {
  for (let i = 0; i < 100; ++i) {
    if (!(await shows(page, pixels))) return true;
    await sleep(50);
  }
  return false;
}

// Plays on, answering no to every question to buy, until done() holds; false after 60 s.
async function playUntil(page, done) {
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    if (await done()) return true;
    for (const question of [buying, buyProperty]) {
      if (await shows(page, question)) {
        await page.keyboard.type('n');
        await waitGone(page, question);
      }
    }
    await sleep(50);
  }
  return false;
}

const toClosingPrompt = page => playUntil(page, () => shows(page, closing));
// The next round's closing prompt, once the key that ended this round is taken.
const toNextClosingPrompt = async page => (await waitGone(page, closing)) && toClosingPrompt(page);

async function until(condition, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await condition()) return true;
    await sleep(50);
  }
  return false;
}

// Save-Cont at the closing prompt under the game name.
async function saveAs(page, name) {
  await page.keyboard.type('x2');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}

// Holds every store of the page's files until the test releases it (releaseOne, releaseAll); counts those
// done.
async function holdStores(page) {
  await page.evaluate(() => {
    const persist = playFiles.persist;
    Object.assign(window, {held: [], storesDone: 0, holding: true});
    playFiles.persist = options => {
      const run = () => persist(options).finally(() => { window.storesDone += 1; });
      return window.holding ? new Promise(resolve => window.held.push(() => resolve(run()))) : run();
    };
    window.releaseOne = () => window.held.shift()();
    window.releaseAll = () => {
      window.holding = false;
      while (window.held.length > 0) window.held.shift()();
    };
  });
}

// The offer a newly opened tab shows, or '' when it shows none (the setup menu comes at once).
async function offerOf(page) {
  await until(async () => (await page.$('#resume[open]')) !== null || (await shows(page, frame)));
  return (await page.$('#resume[open]')) ? page.$eval('#resume-text', element => element.textContent) : '';
}

// A new tab with a new game of the players (New start if it is offered one).
async function newGameTab(browser, url, names, errors) {
  const page = await browser.newPage();
  page.on('pageerror', error => errors.push(error.message));
  await page.goto(url);
  if ((await offerOf(page)) !== '') await page.click('#resume-new');
  if (!(await waitFor(page, frame))) return null;
  await typeNewGame(page, 1, names);
  return page;
}

const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
const errors = [];
try {
  // Tab A plays Ann and Bo, tab B Cy and Di; A saves its game as "aaa", then B, which loaded the files
  // before, as "AAA": the same game name, so B's save goes onto A's file, and no second file is made.
  const a = await newGameTab(browser, url, ['ann', 'bo'], errors);
  const b = await newGameTab(browser, url, ['cy', 'di'], errors);
  check(a && b && await toClosingPrompt(a) && await toClosingPrompt(b), 'two tabs play new games to round 1\'s end');
  await saveAs(a, 'aaa');
  check(await until(async () => (await storedFiles(a))['GAMEaaa.pty'] !== undefined), 'tab A saves as "aaa"');
  await saveAs(b, 'AAA');
  const savedB = async () => {
    const files = await storedFiles(b);
    return files['GAMEAAA.pty'] || (files['GAMEaaa.pty'] && playersOf(files['GAMEaaa.pty']).join() === 'Cy,Di');
  };
  check(await until(savedB), 'tab B saves as "AAA"');
  const gameFiles = Object.keys(await storedFiles(b)).filter(name => name.startsWith('GAME'));
  check(gameFiles.join() === 'GAMEaaa.pty', `one game name, one file: B's save found A's file (${gameFiles})`);

  // Both rounds 2 end at once: tab A's stores wait while tab B ends its round and stores.
  check(await toNextClosingPrompt(a) && await toNextClosingPrompt(b), 'both tabs play round 2 to its end');
  await holdStores(a);
  await a.keyboard.press('Enter');
  check(await playUntil(a, () => a.evaluate(() => window.held.length > 0)), 'tab A begins to store its point');
  await a.evaluate(() => window.releaseOne());
  await until(() => a.evaluate(() => window.storesDone > 0));
  await b.keyboard.press('Enter');
  check(await toNextClosingPrompt(b), 'meanwhile tab B ends round 3');
  await a.evaluate(() => window.releaseAll());
  check(await toClosingPrompt(a), 'tab A ends round 3 once its stores go on');
  const points = await storedPoints(a);
  check(points.join('; ') === 'AAA: Cy Di, 3; aaa: Ann Bo, 3',
        `each tab's point holds its own game under its own name (${points.join('; ')})`);

  // The tabs are closed: the next tab is offered the game left last, a tab opened beside it the other, a
  // third none; a reloaded tab is offered its own again.
  await a.close();
  await b.close();
  const tabs = [];
  const offers = [];
  for (let i = 0; i < 3; ++i) {
    const tab = await browser.newPage();
    tab.on('pageerror', error => errors.push(error.message));
    await tab.goto(url);
    tabs.push(tab);
    offers.push(await offerOf(tab));
  }
  const expected = ['The game "AAA" of Cy and Di was left in play at the end of round 3',
                    'The game "aaa" of Ann and Bo was left in play at the end of round 3', ''];
  check(offers.every((offer, i) => (expected[i] === '' ? offer === '' : offer.startsWith(expected[i]))),
        `the tabs opened after are offered the last game, the other, none (${offers.join(' | ')})`);
  await tabs[1].reload();
  const again = await offerOf(tabs[1]);
  check(again.startsWith(expected[1]), `a reloaded tab is offered its own game again ("${again}")`);
  await tabs[0].bringToFront();
  await tabs[0].click('#resume-go-on');
  check(await toClosingPrompt(tabs[0]), '"Go on" plays the game on to its next round\'s end');
  for (const tab of tabs) await tab.close();

  // A tab whose storage takes the name's few bytes but refuses a whole record loads another saved game: the
  // point stored stays the one last kept whole, never the new name beside the old game's record.
  const c = await newGameTab(browser, url, ['eve', 'fay'], errors);
  check(c && await toClosingPrompt(c), 'a third game plays to its round 1\'s end');
  await saveAs(c, 'ddd');
  check(await toNextClosingPrompt(c), 'it is saved as "ddd" and plays round 2 to its end');
  await c.close();
  const d = await browser.newPage();
  d.on('pageerror', error => errors.push(error.message));
  await d.goto(url);
  check((await offerOf(d)).startsWith('The game "ddd" of Eve and Fay'), 'the next tab is offered game "ddd"');
  await d.click('#resume-new');
  await waitFor(d, frame);
  const before = (await storedPoints(d)).filter(point => point.includes('Eve'));
  await d.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(value, key) {
      if (value && value.contents && value.contents.length >= 439) {
        throw new DOMException('The storage is full', 'QuotaExceededError');
      }
      return put.call(this, value, key);
    };
  });
  await d.keyboard.type('1aaa');
  await d.keyboard.press('Enter');
  check(await toClosingPrompt(d), 'New start loads game "aaa" and plays its round 2 to its end');
  await d.keyboard.press('Enter');
  check(await toNextClosingPrompt(d), 'and its round 3');
  const after = (await storedPoints(d)).filter(point => point.includes('Eve') || point.startsWith('aaa: Cy'));
  check(before.length === 1 && after.join() === before.join(),
        `the refused writes leave the point as it was (${before} before, ${after} after)`);

  check(errors.length === 0, `no script errors on the pages ${errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}

tally.end();
