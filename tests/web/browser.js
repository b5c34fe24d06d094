// Debian's Chromium, headless, driven through puppeteer-core for the page tests and the measurements.
// Never a browser of puppeteer's own: the one on PATH (or CHROMIUM), /usr/bin/chromium by default.
import puppeteer from 'puppeteer-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim() || '/usr/bin/chromium';
  } catch {
    return '/usr/bin/chromium';
  }
}

// The checks of a test script, each printed as "ok: WHAT" or "FAILED: WHAT". A failed check leaves a
// picture of the page that tally.page holds (when set and open) as NAME_failN.png in the system's temporary
// folder, and then resolves to its verdict; otherwise check returns the verdict at once. tally.end(note)
// prints the count and ends the script, with status 1 if a check failed.
export function checks(name) {
  const tally = {passed: 0, failed: 0, page: null};
  tally.check = (ok, what) => {
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
    if (ok) {
      tally.passed += 1;
      return ok;
    }
    tally.failed += 1;
    const page = tally.page;
    if (!page || page.isClosed()) return ok;
    const file = path.join(os.tmpdir(), `${name}_fail${tally.failed}.png`);
    return page.screenshot({path: file}).then(() => console.log(`  the page then: ${file}`), () => null).then(() => ok);
  };
  tally.end = (note = '') => {
    console.log(`${name}: ${tally.passed} passed, ${tally.failed} failed${note}`);
    process.exit(tally.failed === 0 ? 0 : 1);
  };
  return tally;
}

// A browser with a fresh profile (and so empty storage), removed again by close(); extraArgs are more of
// Chromium's switches.
export async function launchBrowser(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-test-profile-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// The pages of a test script, each opened by open(viewport) at that size. Their script errors go into
// errors; window.keyEvents counts the keydown events of each of their documents (taps give none);
// inDocument, when given, runs in each new document after that counter; the page opened last is
// tally.page, which a failed check pictures.
export function watchedPages(browser, tally, inDocument = null) {
  const errors = [];
  const open = async viewport => {
    const page = await browser.newPage();
    tally.page = page;
    page.on('pageerror', error => errors.push(error.message));
    await page.evaluateOnNewDocument(() => {
      window.keyEvents = 0;
      addEventListener('keydown', () => ++window.keyEvents, {capture: true});
    });
    if (inDocument) await page.evaluateOnNewDocument(inDocument);
    await page.setViewport(viewport);
    return page;
  };
  return {errors, open};
}

// For measuring a page as a user's browser runs it: DevTools, attached to the page to drive it, has every
// Error the page creates take a stack trace for the console, which needs the positions of the script's
// code, so V8 parses the whole script again (3 ms for game.js, whose file system set-up makes an Error).
export async function keepErrorsCheap(page) {
  await page._client().send('Runtime.setMaxCallStackSizeToCapture', {size: 0});
}

// Pixels ("x,y=RRGGBB") that show a screen: the frame drawn at start-up; the texts of the round's closing
// prompt, of "Buying ?" and of the lucky dip's "Buy Property ?".
const yellow = 'FFFF55';
const green = '00AA00';
export const screens = {
  yellow,
  green,
  frame: [`132,71=${yellow}`, `316,170=${yellow}`, `10,10=${green}`, `162,186=${green}`],
  closing: [359, 391, 406, 439, 455, 473].map(x => `${x},124=${yellow}`),
  buying: [329, 344, 368, 387].map(x => `${x},109=${yellow}`),
  buyProperty: [266, 298, 329, 372].map(x => `${x},213=${yellow}`),
};

// The page's screen as 640 x 350 RGB hex strings, read from canvas#screen.
export async function screenPixel(page, x, y) {
  return page.evaluate((px, py) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(px, py, 1, 1).data;
    return [data[0], data[1], data[2]].map(v => v.toString(16).padStart(2, '0').toUpperCase()).join('');
  }, x, y);
}

// True when every "x,y=RRGGBB" given matches the screen.
export async function shows(page, pixels) {
  return page.evaluate(list => {
    const context = document.getElementById('screen').getContext('2d');
    return list.every(entry => {
      const [at, colour] = entry.split('=');
      const [x, y] = at.split(',').map(Number);
      const d = context.getImageData(x, y, 1, 1).data;
      const hex = [d[0], d[1], d[2]].map(v => v.toString(16).padStart(2, '0').toUpperCase()).join('');
      return hex === colour;
    });
  }, pixels);
}

// Waits until the screen shows the pixels; false after the timeout. A look that a navigation (a reload
// the page started) cuts off counts as not shown yet.
export async function waitFor(page, pixels, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await shows(page, pixels).catch(() => false)) return true;
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  return false;
}

// The page's IndexedDB database, which holds the play directory in emscripten's IDBFS records.
export const kPlayDatabase = 'propertygame';

// The play directory as IndexedDB holds it: the file's bytes, or null.
export async function storedFile(page, name) {
  return page.evaluate((file, database) => new Promise(resolve => {
    const open = indexedDB.open(database);
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      const done = value => {
        db.close();
        resolve(value);
      };
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/play/' + file);
      get.onsuccess = () => done(get.result && get.result.contents ? Array.from(get.result.contents) : null);
      get.onerror = () => done(null);
    };
  }), name, kPlayDatabase);
}

// Stores a copy of a stored file under another name, cut to the given length.
export async function storeCutCopy(page, from, to, length) {
  return page.evaluate((source, target, size, database) => new Promise(resolve => {
    const open = indexedDB.open(database);
    open.onsuccess = () => {
      const db = open.result;
      const done = value => {
        db.close();
        resolve(value);
      };
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = store.get('/play/' + source);
      get.onsuccess = () => {
        if (!get.result) return done(false);
        const entry = Object.assign({}, get.result, {contents: get.result.contents.slice(0, size)});
        store.put(entry, '/play/' + target).onsuccess = () => done(true);
      };
      get.onerror = () => done(false);
    };
    open.onerror = () => resolve(false);
  }), from, to, length, kPlayDatabase);
}

// The text the page shows at the program's end, once it is shown (empty after 10 s without).
export async function endText(page) {
  await page.waitForSelector('#end:not([hidden])', {timeout: 10000}).catch(() => null);
  return page.$eval('#end-text', element => element.textContent).catch(() => '');
}

// A new game through the setup menu's keys: a board of the given blocks, the players named (Ann and Bo by
// default), no public tokens, cap level 0.
export async function typeNewGame(page, blocks, names = ['ann', 'bo']) {
  await page.keyboard.type(`2${blocks}`);
  await page.keyboard.press('Enter');
  await page.keyboard.type(String(names.length));
  for (const name of names) {
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
  }
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
}

// Phones and a tablet in Chromium's emulation: touch, no mouse; sizes in CSS pixels.
const touchDevice = (width, height) => ({width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
export const devices = {
  portrait: touchDevice(390, 844),
  landscape: touchDevice(844, 390),
  smallPhone: touchDevice(360, 640),
  tablet: {...touchDevice(768, 1024), deviceScaleFactor: 2},
};

const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

// Waits until check() (a function of the page, or a promise-returning one) is true; false after the timeout.
export async function waitUntil(check, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await Promise.resolve(check()).catch(() => false)) return true;
    await pause(50);
  }
  return false;
}

// The keys the keypad offers for the question the game waits for, by their key names; '' while it asks
// nothing (the keypad dimmed).
export const answerKeys = page => page.evaluate(() => document.getElementById('keypad').classList.contains('idle')
    ? '' : [...document.querySelectorAll('#keypad-answer .key')].map(key => key.dataset.key).join(' '));

export const waitKeys = (page, keys, timeoutMs = 10000) =>
  waitUntil(async () => (await answerKeys(page)) === keys, timeoutMs);

// The keys of the next question asked ('' when none is asked within the timeout).
export async function askedKeys(page, timeoutMs = 10000) {
  await waitUntil(async () => (await answerKeys(page)) !== '', timeoutMs);
  return answerKeys(page);
}

// The keypad's answer keys by the names a screen reader speaks.
export const spokenKeys = page => page.$$eval(
    '#keypad-answer .key', keys => keys.map(key => key.getAttribute('aria-label') || key.textContent));

// A tap on the keypad's answer key of that key name.
export const tapKey = (page, key) => page.tap(`#keypad-answer .key[data-key="${key}"]`);

// Waits until none of the pixels show; false after the timeout.
export const waitGone = (page, pixels, timeoutMs = 10000) =>
  waitUntil(async () => !(await shows(page, pixels)), timeoutMs);

// Plays on by taps to the round's closing prompt, answering N to every question to buy; notes in seen the
// keys the keypad offered at "Buying ?" (yesNo, and yesNoSpoken their names) and at the closing prompt
// (roundEnd).
export async function tapToClosingPrompt(page, seen = {}, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await shows(page, screens.closing)) {
      seen.roundEnd = await askedKeys(page);
      return true;
    }
    for (const question of [screens.buying, screens.buyProperty]) {
      if (await shows(page, question)) {
        seen.yesNo = await askedKeys(page);
        seen.yesNoSpoken = (await spokenKeys(page)).join('|');
        if (seen.yesNo !== 'Y N') return false;
        await tapKey(page, 'N');
        if (!(await waitGone(page, question))) return false;
      }
    }
    await pause(50);
  }
  return false;
}
