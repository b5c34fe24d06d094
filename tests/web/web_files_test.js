// The street editor's page and the Files part of the game's page in headless Chromium: a street of block
// D renamed through keys in editor.html and shown on the game's board after a new game, as the native
// game draws it; a saved game of the native game uploaded, loaded, downloaded byte for byte; short and
// damaged uploads refused with nothing stored; an upload in another case stored onto the file of that game
// name; the delivered names restored; a saved game deleted.
// Usage: node web_files_test.js NATIVE_BUILD [DIRECTORY] (default: build/web of the repository), where
// NATIVE_BUILD holds tests/e2e/board_label and tests/e2e/native_save.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, endText, launchBrowser, screens, shows, storeCutCopy, storedFile, typeNewGame, waitFor} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const nativeBuild = process.argv[2] || path.join(root, 'build', 'dev');
const pageDirectory = process.argv[3] || path.join(root, 'build', 'web');

const tally = checks('web_files');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const {yellow, green, frame} = screens;
const name7 = [`255,86=${yellow}`, `256,86=${yellow}`, `268,83=${green}`, `285,80=${green}`];
const kStreetSlot = 13;

// A directory of the native game's files: the delivered STREETS.DAT, or the one given.
function nativeDirectory(streets) {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'web-files-native-'));
  fs.writeFileSync(path.join(directory, 'STREETS.DAT'), streets);
  return directory;
}

// The native game's picture of a square's name on a new game's board: {left, top, width, height, rgb}.
function nativeLabel(streets, square) {
  const directory = nativeDirectory(streets);
  const out = execFileSync(path.join(nativeBuild, 'tests', 'e2e', 'board_label'), [String(square)],
                           {cwd: directory, encoding: 'utf8'});
  fs.rmSync(directory, {recursive: true});
  const [left, top, width, height, rgb] = out.trim().split(' ');
  return {left: Number(left), top: Number(top), width: Number(width), height: Number(height), rgb};
}

async function canvasArea(page, area) {
  return page.evaluate(({left, top, width, height}) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(left, top, width, height).data;
    let rgb = '';
    for (let i = 0; i < data.length; i += 4) {
      rgb += [data[i], data[i + 1], data[i + 2]].map(v => v.toString(16).padStart(2, '0').toUpperCase()).join('');
    }
    return rgb;
  }, area);
}

async function waitForArea(page, area, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if ((await canvasArea(page, area)) === area.rgb) return true;
    await sleep(50);
  }
  return false;
}

const screenText = page => page.$eval('#screen-text', element => element.textContent);
const statusText = page => page.$eval('#files-status', element => element.textContent);
const listedGames = page => page.$$eval('#saved-games tr td:first-child', cells => cells.map(c => c.textContent));

async function waitForText(page, read, text, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if ((await read(page)).includes(text)) return true;
    await sleep(50);
  }
  return false;
}

// Uploads the files (paths) through the Files part's file input and waits for its report.
async function upload(page, ...files) {
  await page.$eval('#files-status', element => { element.textContent = ''; });
  await (await page.$('#upload')).uploadFile(...files);
  await page.waitForFunction(() => document.getElementById('files-status').textContent !== '', {timeout: 10000});
  return statusText(page);
}

async function clickRowButton(page, name, label) {
  await page.evaluate((file, text) => {
    const rows = [...document.querySelectorAll('#files tr')];
    const row = rows.find(r => r.firstChild.textContent === file);
    [...row.querySelectorAll('button')].find(b => b.textContent === text).click();
  }, name, label);
}

const delivered = fs.readFileSync(path.join(root, 'assets', 'STREETS.DAT'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-files-'));
const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  page.on('dialog', dialog => dialog.accept());
  await page.setViewport({width: 1024, height: 768});

  // The editor: block D, street 2 renamed, then Q.
  await page.goto(url + 'editor.html');
  if (check(await waitForText(page, screenText, 'First Letter'), 'editor.html shows the editor\'s block prompt')) {
    check(await shows(page, ['0,0=0000AA', '639,399=0000AA']), 'the editor\'s screen is blue on the canvas');
    // The cursor behind "First Letter " (column 47, row 11): rows 13 and 14 of the cell, in yellow.
    const cursor = await page.evaluate(() => {
      const view = document.getElementById('view').getBoundingClientRect();
      const box = document.getElementById('cursor').getBoundingClientRect();
      return {column: (box.left - view.left) / (view.width / 80) + 1,
              pixelRow: (box.top - view.top) / (view.height / 400), rows: box.height / (view.height / 400),
              colour: getComputedStyle(document.getElementById('cursor')).backgroundColor};
    });
    check(Math.abs(cursor.column - 47) < 0.01 && Math.abs(cursor.pixelRow - (10 * 16 + 13)) < 0.01 &&
          Math.abs(cursor.rows - 2) < 0.01 && cursor.colour === 'rgb(255, 255, 85)',
          `the yellow cursor stands under the cell behind the prompt (${JSON.stringify(cursor)})`);
    await page.keyboard.type('d');
    check(await waitForText(page, screenText, '2) Dale St'), 'block D is listed');
    await page.keyboard.type('2Dusk Row');
    await page.keyboard.press('Enter');
    check(await waitForText(page, screenText, '2) Dusk Row'), 'the new name is listed');
    await page.screenshot({path: path.join(work, 'editor.png')});
    await page.keyboard.type('q');
    const text = await endText(page);
    check(text.includes('The new names are kept'), `Q ends the editor on the page ("${text}")`);
  }
  const stored = await storedFile(page, 'STREETS.DAT');
  const renamed = Buffer.from(delivered);
  renamed[14 * kStreetSlot] = 8;
  renamed.write('Dusk Row', 14 * kStreetSlot + 1, 'latin1');
  check(stored !== null && Buffer.from(stored).equals(renamed),
        'STREETS.DAT in IndexedDB is the delivered one with entry 14 renamed, its other bytes unchanged');

  // The game's page: a new game of four blocks shows the new name as the native game draws it.
  const expected = nativeLabel(renamed, 14);
  check(expected.rgb !== nativeLabel(delivered, 14).rgb, 'the native board shows the two names differently');
  await page.goto(url);
  if (check(await waitFor(page, frame), 'the game\'s page starts')) {
    await typeNewGame(page, 4);
    check(await waitForArea(page, expected), 'the board of a new game shows "Dusk Row" on square 14, pixel for pixel');
  }

  // The Files part: a saved game of the native game uploaded and loaded.
  const native = nativeDirectory(delivered);
  execFileSync(path.join(nativeBuild, 'tests', 'e2e', 'native_save'), ['7'], {cwd: native});
  const game7 = fs.readFileSync(path.join(native, 'GAME7.pty'));
  const short = path.join(work, 'GAME8.pty');
  fs.writeFileSync(short, game7.subarray(0, 438));
  const damaged = path.join(work, 'GAME9.pty');
  const damagedBytes = Buffer.from(game7);
  damagedBytes[1] = 66;  // a board of 66 squares
  fs.writeFileSync(damaged, damagedBytes);
  const shortStreets = path.join(work, 'STREETS.DAT');
  fs.writeFileSync(shortStreets, delivered.subarray(0, 844));

  await page.goto(url);
  await waitFor(page, frame);
  await page.click('#files-open');
  let report = await upload(page, path.join(native, 'GAME7.pty'));
  check(report.includes('GAME7.pty stored'), `the native GAME7.pty is taken ("${report}")`);
  check((await listedGames(page)).join() === 'GAME7.pty', 'the Files part lists GAME7.pty');
  await page.screenshot({path: path.join(work, 'files.png')});

  report = await upload(page, short, damaged, shortStreets);
  check(report.includes('GAME8.pty is refused: a saved game has 439 bytes, this one 438 bytes'),
        `a short saved game is refused ("${report}")`);
  check(report.includes('GAME9.pty is refused: it is damaged'), 'a damaged saved game is refused');
  check(report.includes('STREETS.DAT is refused: a street names file has 845 bytes, this one 844'),
        'a short STREETS.DAT is refused');
  check((await listedGames(page)).join() === 'GAME7.pty' && (await storedFile(page, 'GAME8.pty')) === null &&
        (await storedFile(page, 'GAME9.pty')) === null &&
        Buffer.from(await storedFile(page, 'STREETS.DAT')).equals(renamed),
        'nothing of the refused files is stored');
  await page.screenshot({path: path.join(work, 'files-refused.png')});

  // A saved game's name finds its file whatever the case: an upload of GAMEabc.pty replaces GAMEABC.pty.
  const upper = path.join(work, 'upper', 'GAMEABC.pty');
  const lower = path.join(work, 'lower', 'GAMEabc.pty');
  const laterRound = Buffer.from(game7);
  laterRound[4] += 1;  // roundNumber
  fs.mkdirSync(path.dirname(upper));
  fs.mkdirSync(path.dirname(lower));
  fs.writeFileSync(upper, game7);
  fs.writeFileSync(lower, laterRound);
  await upload(page, upper);
  report = await upload(page, lower);
  check(report.includes('GAMEabc.pty stored as GAMEABC.pty'), `GAMEabc.pty goes onto GAMEABC.pty ("${report}")`);
  check((await listedGames(page)).join() === 'GAME7.pty,GAMEABC.pty' &&
        (await storedFile(page, 'GAMEabc.pty')) === null &&
        Buffer.from(await storedFile(page, 'GAMEABC.pty')).equals(laterRound),
        'one file for the game abc, holding the later upload');
  await clickRowButton(page, 'GAMEABC.pty', 'Delete');
  check(await waitForText(page, statusText, 'GAMEABC.pty deleted'), 'GAMEABC.pty is deleted');

  await page.click('#files-close');
  await page.keyboard.type('17');
  await page.keyboard.press('Enter');
  check(await waitFor(page, name7), 'the uploaded game loads: its header shows its name 7');

  // Downloaded again (while the loaded game waits): byte for byte the native file.
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const session = await page.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.click('#files-open');
  await clickRowButton(page, 'GAME7.pty', 'Download');
  const downloaded = path.join(downloads, 'GAME7.pty');
  for (let i = 0; i < 100 && !fs.existsSync(downloaded); ++i) await sleep(50);
  check(fs.existsSync(downloaded) && fs.readFileSync(downloaded).equals(game7),
        'the downloaded GAME7.pty is the native file byte for byte');

  // The delivered names back, and the saved game deleted (each after its confirmation).
  await clickRowButton(page, 'STREETS.DAT', 'Restore the delivered names');
  check(await waitForText(page, statusText, 'The delivered street names are back'), 'the delivered names are restored');
  check(Buffer.from(await storedFile(page, 'STREETS.DAT')).equals(delivered), 'STREETS.DAT is the delivered one');
  await clickRowButton(page, 'GAME7.pty', 'Delete');
  check(await waitForText(page, statusText, 'GAME7.pty deleted'), 'GAME7.pty is deleted');
  check((await listedGames(page)).length === 0 && (await storedFile(page, 'GAME7.pty')) === null,
        'GAME7.pty is gone from the list and from IndexedDB');

  // A STREETS.DAT cut short: the editor's run-time error on its page; the game's page too, whose Files
  // part at the end puts the delivered names back before the game starts again.
  check(await storeCutCopy(page, 'STREETS.DAT', 'STREETS.DAT', 100), 'a short STREETS.DAT stored');
  await page.goto(url + 'editor.html');
  let text = await endText(page);
  check(text.includes('Runtime error 100 at reading STREETS.DAT'), `the editor's run-time error on its page ("${text}")`);
  await page.goto(url);
  text = await endText(page);
  check(text.includes('Runtime error 100 at reading STREETS.DAT'), `the game's run-time error on its page ("${text}")`);
  await page.click('#files-open-at-end');
  await clickRowButton(page, 'STREETS.DAT', 'Restore the delivered names');
  check(await waitForText(page, statusText, 'The delivered street names are back'), 'the names restored at the end');
  await page.screenshot({path: path.join(work, 'files-at-end.png')});
  await page.click('#files-close');
  await page.click('#start-again');
  check(await waitFor(page, frame), 'the game starts again with the delivered names');

  check(errors.length === 0, `no script errors on the pages ${errors.join('; ')}`);
  fs.rmSync(native, {recursive: true});
} finally {
  await browser.close();
  server.close();
}

if (tally.failed === 0 && !process.env.KEEP_SCREENSHOTS) fs.rmSync(work, {recursive: true});
tally.end(tally.failed ? ` (screenshots in ${work})` : '');
