// The street editor's page on phones and a tablet, in headless Chromium's touch emulation and without a
// single key event: the keypad's keys at each of the editor's prompts, all of them on the screen and
// finger-sized at 390 x 844, 844 x 390, 360 x 640 and 768 x 1024; a street renamed by taps and by the name
// field as a phone's keyboard fills it, the field's keyboard opened for the name and closed after it; the
// new name stored and read by the game's page. Then, with a keyboard, Ctrl+C at each prompt: ignored by
// the editor and left to the browser (its copy).
// Usage: node web_editor_touch_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, launchBrowser, storedFile, watchedPages} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');

const tally = checks('web_editor_touch');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const touch = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const sizes = [[390, 844], [844, 390], [360, 640], [768, 1024]].map(([width, height]) => ({width, height, ...touch}));
const kSlot = 13;
const letterKeys = 'A B C D E F G H I J K L M N O P Q';

const screenText = page => page.$eval('#screen-text', element => element.textContent);
const offeredKeys = page => page.$$eval('#keypad-keys .key', keys => keys.map(key => key.dataset.key).join(' '));
const fieldValue = page => page.$eval('#keypad-field', field => field.value);
const fieldFocused = page => page.evaluate(() => document.activeElement === document.getElementById('keypad-field'));
const tap = (page, key) => page.tap(`#keypad-keys .key[data-key="${key}"]`);

// Waits until read(page) satisfies the test; false after 10 s.
async function until(page, read, test) {
  for (let i = 0; i < 200; ++i) {
    if (test(await read(page))) return true;
    await sleep(50);
  }
  return false;
}
const waitText = (page, text) => until(page, screenText, shown => shown.includes(text));
const waitKeys = (page, keys) => until(page, offeredKeys, offered => offered === keys);
// The row of the screen that shows the name typed so far.
const nameLine = page => screenText(page).then(text => text.split('\n')[19].trim());
const waitName = (page, line) => until(page, nameLine, shown => shown === line);

// Every key, the field when shown and the bar's controls (on a touch screen) at least 44 x 44 and inside
// the viewport, their text at least 16 px; the screen at 4:3 inside it, beside the keypad and clear of it,
// drawn for its size; nothing to scroll.
const kTouchControls = '#keypad .key, #keypad-field, #tools button, #tools a';
async function checkLayout(page, size, prompt, controlsSelector = kTouchControls) {
  const seen = await page.evaluate(selector => {
    // The view enlarged by whole factors to at least its size in device pixels, for its new size.
    const viewSharp = () => {
      const view = document.getElementById('view');
      const box = view.getBoundingClientRect();
      return view.width === 640 * Math.ceil(Math.round(box.width * devicePixelRatio) / 640) &&
             view.height === 400 * Math.ceil(Math.round(box.height * devicePixelRatio) / 400);
    };
    const shown = element => element.getClientRects().length > 0;
    const box = element => element.getBoundingClientRect();
    const inside = b => b.left >= -0.5 && b.top >= -0.5 && b.right <= innerWidth + 0.5 && b.bottom <= innerHeight + 0.5;
    const controls = [...document.querySelectorAll(selector)].filter(shown);
    const view = box(document.getElementById('view'));
    const keypad = box(document.getElementById('keypad'));
    const apart = view.right <= keypad.left + 0.5 || view.bottom <= keypad.top + 0.5;
    const small = controls.filter(c => box(c).width < 44 || box(c).height < 44 || !inside(box(c)) ||
                                       parseFloat(getComputedStyle(c).fontSize) < 16);
    return {controls: controls.length, small: small.map(c => c.dataset.key || c.id || c.textContent),
            view: inside(view) && Math.abs(view.width / view.height - 4 / 3) < 0.01 && apart && view.width >= 300 &&
                  viewSharp(),
            keypad: inside(keypad), scroll: document.scrollingElement.scrollHeight <= innerHeight + 0.5};
  }, controlsSelector);
  return check(seen.controls > 2 && seen.small.length === 0 && seen.view && seen.keypad && seen.scroll,
               `${size.width} x ${size.height}, ${prompt}: every key on the screen, none under 44 px, the screen ` +
               `at 4:3 beside the keypad (${JSON.stringify(seen)})`);
}

async function checkLayouts(page, prompt) {
  for (const size of sizes) {
    await page.setViewport(size);
    await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => resolve())));
    await checkLayout(page, size, prompt);
  }
  await page.setViewport(sizes[0]);
}

const {server, url} = await serve(built);
const browser = await launchBrowser();
const pages = watchedPages(browser, tally, () => {
  window.copyKeys = [];  // whether each Ctrl+C's default was left to the browser
  addEventListener('keydown', event => {
    if (event.ctrlKey && event.key === 'c') window.copyKeys.push(!event.defaultPrevented);
  });
});
try {
  // A street renamed by taps: block D, street 2, a name through the field, Quit.
  let page = await pages.open(sizes[0]);
  const session = await page.createCDPSession();
  await page.goto(url + 'editor.html');
  await check(await waitText(page, 'First Letter') && await waitKeys(page, letterKeys),
              'a touch screen shows the keypad with the block letters A to P and Quit');
  await checkLayouts(page, 'the block letter');
  await tap(page, 'D');
  await check(await waitText(page, 'Select 1 - 4') && await waitKeys(page, '1 2 3 4'),
              'the letter D lists block D and the keypad offers 1 to 4');
  await checkLayouts(page, 'the street number');
  await tap(page, '2');
  await check(await waitText(page, 'Enter New name') && await waitKeys(page, 'Backspace Enter') &&
              await fieldFocused(page), 'the street\'s 2 asks the name and focuses the field (the phone\'s keyboard)');
  await checkLayouts(page, 'the name');
  await check(await page.$eval('#keypad-field', field => field.getBoundingClientRect().bottom <= innerHeight / 2),
              'in portrait the field stands in the page\'s upper half, above where a phone\'s keyboard opens');

  // The field as a phone's keyboard fills it: text inserted (a prompt's text too, which stays a name),
  // deleted, a word corrected, a character outside code page 437 (dropped, as the editor drops it), the
  // keypad's Backspace.
  const fieldBecomes = (value, inputType) => page.evaluate((text, type) => {
    const field = document.getElementById('keypad-field');
    field.value = text;
    field.dispatchEvent(new InputEvent('input', {inputType: type, bubbles: true}));
  }, value, inputType);
  await session.send('Input.insertText', {text: 'First Letter'});
  await check(await waitName(page, 'Name First Letter') && (await offeredKeys(page)) === 'Backspace Enter' &&
              await fieldFocused(page), 'the inserted text reaches the name\'s line; the field stays for the name');
  await fieldBecomes('', 'deleteContentBackward');
  await check(await waitName(page, 'Name'), 'what the field deletes is taken back on the screen');
  await session.send('Input.insertText', {text: 'Dusk Rwo'});
  await fieldBecomes('Dusk Rów', 'insertReplacementText');
  await check(await waitName(page, 'Name Dusk Rów'), 'a correction arrives as Backspaces and its characters');
  await session.send('Input.insertText', {text: '\u20ac!'});
  await check(await waitName(page, 'Name Dusk Rów!') && (await fieldValue(page)) === 'Dusk Rów!',
              'a character outside code page 437 leaves the field as the editor drops it');
  await tap(page, 'Backspace');
  await check(await waitName(page, 'Name Dusk Rów') && (await fieldValue(page)) === 'Dusk Rów',
              'the keypad\'s Backspace takes back the last character on the screen and in the field');
  await tap(page, 'Enter');
  await check(await waitText(page, '2) Dusk Rów') && await waitKeys(page, letterKeys) &&
              !(await fieldFocused(page)) && await page.$eval('#keypad-text', form => form.hidden),
              'Enter lists the new name, closes the field (and so the keyboard) and offers the letters again');
  await tap(page, 'Q');
  await page.waitForSelector('#end:not([hidden])', {timeout: 10000}).catch(() => null);
  const end = await page.$eval('#end-text', element => element.textContent);
  await check(end.includes('The new names are kept'), `Quit ends the editor, keeping the name ("${end}")`);
  await check((await page.evaluate(() => window.keyEvents)) === 0, 'the page had no key event');
  const stored = await storedFile(page, 'STREETS.DAT');
  const expected = [8, ...Buffer.from('Dusk R', 'latin1'), 0xA2, 'w'.charCodeAt(0)];
  const slot = stored ? stored.slice(14 * kSlot, 14 * kSlot + 9) : [];
  await check(stored && stored.length === 845 && slot.every((byte, i) => byte === expected[i]),
              `STREETS.DAT holds "Dusk Rów" in code page 437 in entry 14 (${JSON.stringify(slot)})`);
  await page.close();

  // The game's page of the same browser starts with that STREETS.DAT.
  page = await pages.open(sizes[0]);
  await page.goto(url);
  const read = p => p.evaluate(() => {
    try {
      return Array.from(FS.readFile('/play/STREETS.DAT')).slice(14 * 13, 14 * 13 + 9);
    } catch (error) {
      return [];
    }
  });
  await check(await until(page, read, slotRead => slotRead.every((byte, i) => byte === expected[i])),
              'the game\'s page reads the new name from its STREETS.DAT');
  await page.close();

  // Ctrl+C with a keyboard at each prompt, then a key that the prompt takes: the editor goes on, nothing is
  // stored, and the browser keeps Ctrl+C (copy).
  page = await pages.open({width: 1024, height: 768});
  await page.goto(url + 'editor.html');
  await waitText(page, 'First Letter');
  const copy = async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
  };
  await check(await page.$eval('#keypad', keypad => keypad.hidden), 'without touch the keypad is hidden');
  await copy();
  await page.keyboard.type('e');
  const atStreet = await waitText(page, 'Select 1 - 4');
  await copy();
  await page.keyboard.type('1');
  const atName = await waitText(page, 'Enter New name');
  await page.keyboard.type('Ex');
  await copy();
  await page.keyboard.type('y');
  const typed = await waitName(page, 'Name Exy');
  for (const key of ['Backspace', 'Backspace', 'Backspace', 'Enter']) await page.keyboard.press(key);
  await waitText(page, 'First Letter');
  await copy();
  await page.keyboard.type('f');
  const atBlockF = await waitText(page, 'Select 1 - 4') && (await screenText(page)).includes('First Letter F');
  await check(atStreet && atName && typed && atBlockF && await page.$eval('#end', end => end.hidden),
              'Ctrl+C at the block letter, the street number and the name does nothing; the editor goes on');
  await check((await page.evaluate(() => window.copyKeys)).join() === 'true,true,true,true',
              'each Ctrl+C is left to the browser (copy)');
  await page.click('#keypad-toggle');
  await check(await waitKeys(page, '1 2 3 4'), 'the bar\'s "Keypad" shows the keypad with the prompt\'s keys');
  await checkLayout(page, {width: 1024, height: 768}, 'the keypad opened by its button', '#keypad .key');
  // The cursor follows the view to its place beside the keypad: behind "Select 1 - 4 " (column 47, row 18).
  const cursor = await page.evaluate(() => {
    const view = document.getElementById('view').getBoundingClientRect();
    const box = document.getElementById('cursor').getBoundingClientRect();
    return {column: (box.left - view.left) / (view.width / 80) + 1, row: (box.top - view.top) / (view.height / 25) + 1};
  });
  await check(Math.abs(cursor.column - 47) < 0.01 && Math.floor(cursor.row) === 18,
              `the cursor stays on its cell of the view (${JSON.stringify(cursor)})`);
  const after = await storedFile(page, 'STREETS.DAT');
  await check(after && after.every((byte, i) => byte === stored[i]), 'STREETS.DAT is as Quit left it');
  await check(pages.errors.length === 0, `no script errors on the pages ${pages.errors.join('; ')}`);
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
}

tally.end();
