// The game's page on a phone, in headless Chromium's phone emulation (touch, 390 x 844 and 844 x 390) and
// without a single key event: the layout with the keypad, a new game set up and played to the end of
// round 2 by taps and by text given to the name field as a phone's keyboard gives it, the keypad's keys at
// each kind of question; the page kept offline after a first visit, the game a closed tab left in round 3
// resumed from the end of round 2, a changed build reaching the next visit; and the keypad on a desktop.
// Usage: node web_touch_test.js [DIRECTORY] (default: build/web of the repository). The page is served
// from a copy, which the test changes as a new build would.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, askedKeys, checks, devices, launchBrowser, screens, storedFile, tapKey as tap,
        tapToClosingPrompt, waitFor, waitGone, waitKeys, watchedPages} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const built = process.argv[2] || path.join(root, 'build', 'web');
const {frame, closing} = screens;

const tally = checks('web_touch');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const {portrait, landscape} = devices;
const toClosingPrompt = tapToClosingPrompt;

// Every element's box is at least 44 x 44 CSS pixels, and inside the viewport unless scrolled to.
const fingerSized = (page, selector, scrolled = false) => page.$$eval(selector, (elements, inKeypad) =>
    elements.length > 0 && elements.every(element => {
      const box = element.getBoundingClientRect();
      return box.width >= 44 && box.height >= 44 &&
             (inKeypad || (box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 &&
                           box.bottom <= innerHeight + 0.5));
    }), scrolled);

// The screen under the keypad in portrait, beside it in landscape, at its full width or height; the view
// enlarged by whole factors to at least the device's pixels (sharp; the browser shows it smoothly down to
// them); keys and the bar's buttons finger-sized and on the screen.
async function checkLayout(page, orientation) {
  const boxes = await page.evaluate(() => {
    const box = id => document.getElementById(id).getBoundingClientRect().toJSON();
    const view = document.getElementById('view');
    return {view: box('view'), keypad: box('keypad'), tools: box('tools'), width: innerWidth, height: innerHeight,
            pixels: [view.width, view.height], ratio: devicePixelRatio};
  });
  const {view, keypad, tools} = boxes;
  const aspect = Math.abs(view.width / view.height - 4 / 3) < 0.01;
  const placed = orientation === 'portrait'
      ? view.top === 0 && view.width === boxes.width && keypad.top >= view.bottom - 0.5 && keypad.bottom <= tools.top + 0.5
      : view.left === 0 && view.height >= 0.85 * (boxes.height - tools.height) && keypad.left >= view.right - 0.5 &&
        keypad.right <= boxes.width + 0.5 && keypad.bottom <= tools.top + 0.5;
  const sharp = boxes.pixels[0] === 640 * Math.ceil(Math.round(view.width * boxes.ratio) / 640) &&
                boxes.pixels[1] === 350 * Math.ceil(Math.round(view.height * boxes.ratio) / 350);
  await check(aspect && placed && sharp, `${orientation}: the screen at 4:3 ${orientation === 'portrait' ? 'over' :
              'beside'} the keypad, enlarged to the device's pixels (${JSON.stringify(boxes)})`);
  await check(await fingerSized(page, '#keypad-answer button, #keypad-more-toggle, #tools button:not([hidden]), #tools a'),
              `${orientation}: the keys and the bar's buttons are at least 44 x 44 and on the screen`);
  // Every other key one tap away, as large.
  await page.tap('#keypad-more-toggle');
  await check(await fingerSized(page, '#keypad-more button', true) &&
              (await page.$$eval('#keypad-more button', keys => keys.length)) > 60,
              `${orientation}: "More keys" opens every other key, at least 44 x 44`);
  await page.tap('#keypad-more-toggle');
}

async function tapNumber(page, digits) {
  if (!(await waitKeys(page, '7 8 9 4 5 6 1 2 3 Backspace 0 Enter'))) return false;
  for (const digit of digits) await tap(page, digit);
  await tap(page, 'Enter');
  return true;
}

// The name field as a phone's keyboard fills it: text inserted without key events (Input.insertText), or
// input events carrying the text; then the keypad's Enter.
async function typeName(page, session, name, {asInputEvents = false} = {}) {
  if (!(await page.waitForSelector('#keypad-text:not([hidden])', {timeout: 10000}).catch(() => null))) return false;
  await page.tap('#keypad-field');
  if (asInputEvents) {
    await page.evaluate(text => {
      const field = document.getElementById('keypad-field');
      for (const character of text) {
        field.value += character;
        field.dispatchEvent(new InputEvent('input', {data: character, inputType: 'insertText', bubbles: true}));
      }
    }, name);
  } else {
    await session.send('Input.insertText', {text: name});
  }
  await tap(page, 'Enter');
  return true;
}

const header = {left: 440, top: 75, right: 490, bottom: 95};
// The screen's pixels as a string per region: the board around the frame, the jail box, the round in the
// header; and the player panel's lit pixels (the player at play is drawn in white, the others in yellow).
function regions(pixels) {
  const at = (x, y) => {
    const i = 4 * (y * 640 + x);
    return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
  };
  const collect = (inside, value) => {
    const out = [];
    for (let y = 0; y < 350; ++y) {
      for (let x = 0; x < 640; ++x) if (inside(x, y)) out.push(value(x, y));
    }
    return out.join(',');
  };
  const lit = (x, y) => [0xFFFF55, 0xFFFFFF].includes(at(x, y)) ? 1 : 0;
  return {
    board: collect((x, y) => x < 132 || x > 505 || y < 71 || y > 275, at),
    jail: collect((x, y) => x >= 154 && x <= 170 && y >= 207 && y <= 273, at),
    round: collect((x, y) => x >= header.left && x <= header.right && y >= header.top && y <= header.bottom, at),
    // The status lines without the pointer right of them, which marks whose turn it is.
    players: collect((x, y) => x >= 160 && x <= 304 && y >= 105 && y <= 168, lit),
  };
}

const screenPixels = page => page.evaluate(() => Array.from(
    document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data));

const kept = fs.mkdtempSync(path.join(os.tmpdir(), 'web-touch-page-'));
fs.cpSync(built, kept, {recursive: true});
let {server, url} = await serve(kept);
const port = Number(new URL(url).port);
const stopServer = () => {
  server.closeAllConnections();
  server.close();
};
const browser = await launchBrowser();
const pages = watchedPages(browser, tally);
try {
  // The first visit, in portrait.
  let page = await pages.open(portrait);
  const session = await page.createCDPSession();
  await page.goto(url);
  await check(await waitFor(page, frame), 'the first frame on a phone shows the frame on green, as natively');
  await check(await page.evaluate(() => document.body.classList.contains('keypad-shown')),
              'a touch screen shows the keypad at once');
  await checkLayout(page, 'portrait');

  // A new game by taps: one block, the players Ann and Bo, no public tokens, cap level 0.
  const seen = {};
  await waitKeys(page, '1 2 3 4');
  seen.setupMenu = await answerKeys(page);
  await tap(page, '2');
  seen.number = (await tapNumber(page, '1')) ? '7 8 9 4 5 6 1 2 3 Backspace 0 Enter' : 'none';
  seen.playerCount = (await waitKeys(page, '1 2 3 4 5 6')) ? '1 2 3 4 5 6' : await answerKeys(page);
  await tap(page, '2');
  await check(await typeName(page, session, 'ann') && await typeName(page, session, 'Bo', {asInputEvents: true}),
              'the name field takes the names as a phone keyboard gives them');
  await check(await tapNumber(page, '') && await tapNumber(page, ''), 'no public tokens, cap level 0 by taps');

  // Round 1 by taps; round 2 in landscape.
  await check(await toClosingPrompt(page, seen), 'round 1 played by taps to its closing prompt');
  await tap(page, 'Enter');
  await waitGone(page, closing);
  await page.setViewport(landscape);
  await askedKeys(page);  // the keypad takes taps again at round 2's first question
  await checkLayout(page, 'landscape');
  const atRound2End = await toClosingPrompt(page, seen);
  await check(atRound2End, 'round 2 played by taps to its closing prompt');
  await check((await page.evaluate(() => window.keyEvents)) === 0, 'the page had no key event');
  const round2 = regions(await screenPixels(page));

  // The keypad's keys at each kind of question.
  const cases = [
    ['the setup menu', 'setupMenu', '1 2 3 4'],
    ['a number (the board size)', 'number', '7 8 9 4 5 6 1 2 3 Backspace 0 Enter'],
    ['the number of players', 'playerCount', '1 2 3 4 5 6'],
    ['a yes/no question ("Buying ?")', 'yesNo', 'Y N'],
    ['the round\'s end', 'roundEnd', 'Enter + - X'],
  ];
  for (const [question, name, keys] of cases) {
    await check(seen[name] === keys, `at ${question} the keypad offers ${keys} (${seen[name]})`);
  }

  // At the round's closing prompt the resume point already holds round 2 with the names typed (a tab
  // closed there loses nothing); then the tab is closed in round 3.
  if (atRound2End) {
    let record = null;
    for (let i = 0; i < 200 && !(record && record[4] === 2); ++i) {
      await sleep(50);
      const point = await page.evaluate(() => FS.readdir('/play').find(name => /^RESUME\.[a-z0-9]{5}$/.test(name)));
      record = point ? await storedFile(page, point) : null;
    }
    const text = record ? String.fromCharCode(...record) : '';
    await check(record && record.length === 452 && record[4] === 2 && text.includes('\x03Ann') &&
                text.includes('\x02Bo'),
                'at "[ PRESS ANY KEY ]" the tab\'s resume point holds the record of round 2, with Ann and Bo');
    await tap(page, 'Enter');
    await check((await page.evaluate(() => FS.readdir('/play'))).filter(name => name.startsWith('GAME')).length === 0,
                'no saved game of the player\'s was written');
    let round3 = round2;
    for (let i = 0; i < 200 && round3.round === round2.round; ++i) {
      await sleep(50);
      round3 = regions(await screenPixels(page));
    }
    await check(await page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
                'the service worker is installed after the first visit');
    await page.close();

    // Offline: the page opens from the kept files and offers the game; "Go on" gives back round 3 from
    // the end of round 2.
    stopServer();
    page = await pages.open(portrait);
    await page.goto(url).catch(() => null);
    const offered = await page.waitForSelector('#resume[open]', {timeout: 10000}).catch(() => null);
    await check(offered, 'with the network off the page opens and offers the game left in play');
    if (offered) {
      // The first frame the resumed game shows, before its first throw changes anything.
      await page.evaluate(() => {
        const show = Module.showPixels;
        Module.showPixels = (rgba, width, height) => {
          show(rgba, width, height);
          if (!window.resumedFrame) {
            window.resumedFrame = Array.from(document.getElementById('screen').getContext('2d')
                                                 .getImageData(0, 0, 640, 350).data);
          }
        };
      });
      await page.tap('#resume-go-on');
      await page.waitForFunction(() => window.resumedFrame, {timeout: 10000}).catch(() => null);
      const resumed = regions(await page.evaluate(() => window.resumedFrame || []));
      await check(resumed.round === round3.round && resumed.round !== round2.round, 'the header shows round 3');
      await check(resumed.board === round2.board && resumed.jail === round2.jail,
                  'the board and its streets are those at the end of round 2');
      await check(resumed.players === round2.players, 'the players and their cash are those at the end of round 2');
      await page.close();
    }
    page = await pages.open(portrait);
    await page.goto(url).catch(() => null);
    if (await page.waitForSelector('#resume[open]', {timeout: 10000}).catch(() => null)) await page.tap('#resume-new');
    await check(await waitFor(page, frame) && await waitKeys(page, '1 2 3 4'),
                'with the network off, New start starts the game to its setup menu');
    await page.close();
  }

  // A new build: its files and so its sw.js change; the next visit shows it.
  const index = path.join(kept, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>Property game', '<title>Property game (new)'));
  const files = JSON.parse(/const kFiles = (\[.*\]);/.exec(fs.readFileSync(path.join(kept, 'sw.js'), 'utf8'))[1]);
  execFileSync('cmake', [`-DTEMPLATE=${path.join(root, 'src/platform/web/offline/sw.js.in')}`, `-DDIRECTORY=${kept}`,
                         `-DFILES=${files.filter(file => file !== './').join(';')}`, '-P',
                         path.join(root, 'cmake/web_service_worker.cmake')]);
  ({server} = await serve(kept, port));
  page = await pages.open(portrait);
  await page.goto(url);
  await page.waitForFunction(() => document.title.includes('(new)'), {timeout: 20000}).catch(() => null);
  await check((await page.title()).includes('(new)'), `the next visit shows the new build ("${await page.title()}")`);
  await check(await page.evaluate(() => caches.keys().then(names => names.length === 1)),
              'the old build\'s files are no longer kept');
  await page.close();

  // A desktop: the screen where it always was, the keypad one click away and giving its keys.
  page = await pages.open({width: 1024, height: 768});
  await page.goto(url);
  if (await page.waitForSelector('#resume[open]', {timeout: 10000}).catch(() => null)) await page.click('#resume-new');
  await waitFor(page, frame);
  const desktop = await page.evaluate(() => document.getElementById('view').getBoundingClientRect().toJSON());
  await check(await page.$eval('#keypad', keypad => keypad.hidden) && desktop.left === 24 && desktop.top === 0 &&
              desktop.width === 976 && desktop.height === 732,
              `without touch the keypad is hidden and the screen fills the window at 4:3 (${JSON.stringify(desktop)})`);
  await page.click('#keypad-toggle');
  await check(await waitKeys(page, '1 2 3 4'), 'the bar\'s "Keypad" shows the keypad with the setup menu\'s keys');
  await page.click('#keypad-answer .key[data-key="2"]');
  await check(await waitKeys(page, '7 8 9 4 5 6 1 2 3 Backspace 0 Enter'), 'a click on its 2 begins a new game');
  await check(pages.errors.length === 0, `no script errors on the page ${pages.errors.join('; ')}`);
} finally {
  await browser.close();
  stopServer();
  fs.rmSync(kept, {recursive: true, force: true});
}

tally.end();
