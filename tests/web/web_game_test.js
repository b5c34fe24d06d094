// The game's page in headless Chromium: the first frame read from the canvas, sound only from the first
// key on, PrintScreen and Alt+Enter, a new game set up and played through keys, a save that the storage
// refuses, a save kept in IndexedDB across a reload (and across another tab's storing) and loaded again,
// the normal end, the run-time error of a damaged saved game shown on the page, and a round against a
// computer player, and the program's .wasm served without its type or not at all.
// Usage: node web_game_test.js [DIRECTORY] (default: build/web of the repository).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, endText, launchBrowser, screens, shows, storeCutCopy, storedFile, typeNewGame, waitFor} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDirectory = process.argv[2] || path.join(here, '..', '..', 'build', 'web');

const tally = checks('web_game');
const check = tally.check;

const {yellow, green, frame, closing, buying, buyProperty} = screens;
// The "$" of the second player's status line, white while that player plays.
const secondPlays = ['234,117=FFFFFF', '236,117=FFFFFF'];
// The game's name in the header (the same places as tests/e2e/game_save_load.sh).
const nameNew = [`255,86=${green}`, `268,83=${yellow}`];
const name7 = [`255,86=${yellow}`, `256,86=${yellow}`, `268,83=${green}`, `285,80=${green}`];
// "Saved, unsynced: 101": the S, the digits 1, 0 and 1 of the number, nothing behind it (in "Save failed:
// 101" the digits stand 32 pixels further left).
// It stands on the line below "Saving as GAME7.pty".
const unsynced101 = [`329,136=${yellow}`, `466,138=${yellow}`, `474,138=${green}`, `475,139=${yellow}`,
                     `481,138=${green}`, `482,138=${yellow}`, `485,142=${yellow}`, `492,139=${green}`];

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function waitGone(page, pixels) {
  for (let i = 0; i < 100; ++i) {
    if (!(await shows(page, pixels))) return true;
    await sleep(50);
  }
  return false;
}

// Plays on to the round's closing prompt, answering no to every question to buy; with `whose`, only to the
// questions shown while those pixels are too (a player's turn).
async function toClosingPrompt(page, whose = []) {
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    if (await shows(page, closing)) return true;
    for (const question of [buying, buyProperty]) {
      if (await shows(page, [...question, ...whose])) {
        await page.keyboard.type('n');
        if (!(await waitGone(page, question))) return false;
      }
    }
    await sleep(50);
  }
  return false;
}

async function closeRound(page, keys) {
  await page.keyboard.type(keys);
  return waitGone(page, closing);
}

// With newStart, the page must offer the game left in play, and New start is chosen.
async function openPage(page, url, {newStart = false} = {}) {
  await page.goto(url);
  if (newStart) {
    if (!(await page.waitForSelector('#resume[open]', {timeout: 10000}).catch(() => null))) return false;
    await page.click('#resume-new');
  }
  return waitFor(page, frame);
}

const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  tally.page = page;
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  await page.setViewport({width: 1024, height: 768});

  await check(await openPage(page, url), 'the first frame on canvas#screen shows the frame on green');
  await check(await page.evaluate(() => {
    Module.startTone(440);
    Module.stopTone();
    return speaker.context === null;
  }), 'before the first key a tone opens no sound');

  // "Fast computer" in the bar: pressed, kept for the next visit and handed to the program; pressed again,
  // the usual pace.
  const pace = () => page.evaluate(() => [document.getElementById('computer-pace').getAttribute('aria-pressed'),
                                          localStorage.getItem('propertygame-fast-computer'), Module.computerPace()]);
  await page.click('#computer-pace');
  const fast = await pace();
  await page.click('#computer-pace');
  const usual = await pace();
  await check(fast.join() === 'true,1,25' && usual.join() === 'false,,100',
              `"Fast computer" sets the pace and keeps it (${fast} / ${usual})`);

  // A second tab of the page, opened before anything is saved.
  const otherTab = await browser.newPage();
  await check(await openPage(otherTab, url), 'a second tab shows the page');
  await page.bringToFront();

  // PrintScreen downloads the screen as screen0001.png, 640 x 350.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'web-game-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.keyboard.press('PrintScreen');
  const shot = path.join(downloads, 'screen0001.png');
  for (let i = 0; i < 100 && !fs.existsSync(shot); ++i) await sleep(50);
  const png = fs.existsSync(shot) ? fs.readFileSync(shot) : Buffer.alloc(0);
  await check(png.length > 24 && png.readUInt32BE(16) === 640 && png.readUInt32BE(20) === 350,
              'PrintScreen downloads the screen as screen0001.png of 640 x 350');
  fs.rmSync(downloads, {recursive: true, force: true});

  // The first key opens the sound; once silent it may be suspended, and the next tone resumes it.
  const soundOpened = await page.evaluate(async () => {
    if (!speaker.context) return false;
    await speaker.context.suspend();
    Module.startTone(440);
    return true;
  });
  const resumed = soundOpened && await page.waitForFunction(() => speaker.context.state === 'running', {timeout: 2000})
                                         .then(() => true, () => false);
  await page.evaluate(() => Module.stopTone());
  await check(soundOpened && resumed, 'the first key opens the sound and a tone resumes it once suspended');

  // Alt+Enter: the browser's full screen, and back.
  const altEnter = async () => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
  };
  const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
  await altEnter();
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 2000}).catch(() => null);
  const entered = await fullscreen();
  await altEnter();
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 2000}).catch(() => null);
  await check(entered && !(await fullscreen()), 'Alt+Enter enters the full screen and leaves it');

  // A new game: one block, two players Ann and Bo, no public tokens, cap level 0; one round.
  await typeNewGame(page, 1);
  if (await check(await toClosingPrompt(page), 'a new game set up through keys plays to the round-end prompt')) {
    await check(await shows(page, nameNew), "the new game's header shows New");

    // Save-Cont as game 7 while the storage refuses every write: the file is in the page's memory but not in
    // its storage, and the game says so and goes on.
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('The storage is full', 'QuotaExceededError');
      };
    });
    await closeRound(page, 'x2');
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    await check(await waitFor(page, unsynced101, 5000),
          'a refused storage write shows "Saved, unsynced: 101"');
    await check(await toClosingPrompt(page), 'after the failed save the game plays its next round');
    await check((await storedFile(page, 'GAME7.pty')) === null, 'the failed save stored nothing');
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = window.realPut;
    });

    // Save-Cont as game 7 again: in IndexedDB once the game goes on. (The failed save replaced the file
    // in memory, as a failed directory sync leaves it natively; IndexedDB gets that one first, at the
    // temporary file's fsync.)
    await closeRound(page, 'x2');
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    const round2 = '2,4,0,0,2,0';
    let record = null;
    for (let i = 0; i < 100 && !(record && record.slice(0, 6).join() === round2); ++i) {
      await sleep(50);
      record = await storedFile(page, 'GAME7.pty');
    }
    await check(record !== null && record.length === 439 && record.slice(0, 6).join() === round2,
                `GAME7.pty in IndexedDB holds the 439 bytes of round 2 (${record ? record.slice(0, 6) : 'none'})`);

    // The other tab stores what it changed, which is nothing: the game saved here stays.
    const otherStored = await otherTab.evaluate(() => Module.persistFiles());
    const kept = await storedFile(page, 'GAME7.pty');
    await check(otherStored === 0 && kept !== null && kept.slice(0, 6).join() === round2,
                "storing another tab's files keeps the game saved in this one");
    await otherTab.close();

    // A new visit: the saved game loads again; then Done ends the program on the page.
    if (await check(await openPage(page, url, {newStart: true}),
                    'the page starts again after a reload, offering the game left in play, and New start')) {
      await page.keyboard.type('17');
      await page.keyboard.press('Enter');
      if (await check(await toClosingPrompt(page), 'the saved game loads after the reload and plays a round')) {
        await check(await shows(page, name7), "the loaded game's header shows its name 7");
        await closeRound(page, 'x1');
        const text = await endText(page);
        await check(text.includes('The game has ended.'), `Done ends the game on the page ("${text}")`);
      }
    }

    // A damaged (short) saved game: the run-time error on the page, and a way to start again.
    await check(await storeCutCopy(page, 'GAME7.pty', 'GAME9.pty', 100), 'a short GAME9.pty stored');
    if (await check(await openPage(page, url), 'the page starts with the short file stored')) {
      await page.keyboard.type('19');
      await page.keyboard.press('Enter');
      const text = await endText(page);
      await check(text.includes('Runtime error 100 at reading GAME9.pty'), `the page shows the run-time error ("${text}")`);
      await page.click('#start-again').catch(() => null);
      if (await check(await waitFor(page, frame), '"Start again" starts the game again')) {
        // Ann against a computer player, "[cpu", on one block: keys only at Ann's questions.
        await typeNewGame(page, 1, ['[cpu', 'ann']);
        await check(await toClosingPrompt(page, secondPlays),
                    "a game against a computer player plays to the round-end prompt, keys only at the person's questions");
      }
    }
  }

  // The program's .wasm as a server may answer it: without the type application/wasm it is still compiled;
  // missing, the page says why the program could not start. (Each in a context of its own: no service
  // worker answers there from the site's cache.)
  const wasmBytes = fs.readFileSync(path.join(pageDirectory, 'game.wasm'));
  const wasmAnswers = [
    [{status: 200, contentType: 'application/octet-stream', body: wasmBytes}, async served =>
      check(await waitFor(served, frame), 'the page starts with its .wasm served as application/octet-stream')],
    [{status: 404, contentType: 'text/plain', body: 'Not found\n'}, async served => {
      const text = await endText(served);
      return check(text.includes('The program stopped: its code could not be loaded') && text.includes('404'),
                   `without its .wasm the page says the program could not start ("${text}")`);
    }],
  ];
  for (const [answer, expect] of wasmAnswers) {
    const context = await browser.createBrowserContext();
    const served = await context.newPage();
    await served.setRequestInterception(true);
    served.on('request', request => {
      if (request.url().endsWith('/game.wasm')) return request.respond(answer);
      return request.continue();
    });
    await served.goto(url);
    await expect(served);
    await context.close();
  }

  await check(errors.length === 0, `no script errors on the page ${errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}

tally.end();
