// The game's page on phones and a tablet, in headless Chromium's emulation (touch, taps only): at 390 x 844,
// 844 x 390, 360 x 640 and 768 x 1024 every key, the bar, the words and the dialogs inside the viewport, at
// least 44 x 44 where a tap goes, every label inside its key; the keypad's keys and their names at each
// kind of question, dimmed and taking no taps while nothing is asked; the name field focused at "Players
// name" and "Enter Game #" and left when the answer is done, showing what the game keeps; full screen with
// the keypad and the bar; the board up close by a double tap and a pinch.
// Usage: node web_layout_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, askedKeys, checks, devices, launchBrowser, screens, spokenKeys, storedFile, tapKey,
        tapToClosingPrompt, waitFor, waitKeys, waitUntil, watchedPages} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const kNumberPad = '7 8 9 4 5 6 1 2 3 Backspace 0 Enter';

const tally = checks('web_layout');
const check = tally.check;

// What is wrong with the page's layout now ('' when nothing): the elements a tap goes to (selector) inside
// the viewport, or inside their scrolled container, at least 44 x 44 and their labels inside them; the
// screen, the words and the keypad inside the viewport and apart; the words room for four lines of 20
// characters of their type.
const layoutFaults = (page, selector, inScroller = '') => page.evaluate((targets, scroller) => {
  const faults = [];
  const inside = (box, room) => box.left >= room.left - 0.5 && box.top >= room.top - 0.5 &&
      box.right <= room.right + 0.5 && box.bottom <= room.bottom + 0.5;
  const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 ||
      b.bottom <= a.top + 0.5;
  const viewport = {left: 0, top: 0, right: innerWidth, bottom: innerHeight};
  const name = element => element.id || element.getAttribute('aria-label') || element.textContent.trim();
  const shown = [...document.querySelectorAll(targets)].filter(element => element.getClientRects().length > 0);
  if (shown.length === 0) faults.push(`nothing shown of ${targets}`);
  for (const element of shown) {
    const box = element.getBoundingClientRect();
    const container = scroller ? element.closest(scroller) : null;
    const room = container ? {...container.getBoundingClientRect().toJSON(), top: -Infinity, bottom: Infinity}
                           : viewport;
    if (box.width < 44 || box.height < 44) faults.push(`${name(element)} is ${box.width} x ${box.height}`);
    if (!inside(box, room)) faults.push(`${name(element)} is outside at ${JSON.stringify(box.toJSON())}`);
    if (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1) {
      faults.push(`the label of ${name(element)} overflows`);
    }
  }
  const box = id => document.getElementById(id).getBoundingClientRect();
  const [view, words, keypad, tools] = ['view', 'question-words', 'keypad', 'tools'].map(box);
  for (const [id, part] of Object.entries({view, words, keypad, tools})) {
    if (!inside(part, viewport)) faults.push(`${id} outside the viewport: ${JSON.stringify(part.toJSON())}`);
  }
  for (const [a, b] of [[view, words], [view, keypad], [words, keypad], [keypad, tools], [view, tools]]) {
    if (!apart(a, b)) faults.push(`overlapping: ${JSON.stringify([a.toJSON(), b.toJSON()])}`);
  }
  const lineHeight = 1.35 * 1.25 * parseFloat(getComputedStyle(document.documentElement).fontSize);
  if (words.height < 4 * lineHeight || words.width < 20 * 0.6 * lineHeight) {
    faults.push(`the words have ${words.width} x ${words.height}`);
  }
  return faults.join('; ');
}, selector, inScroller);

const kTapped = '#keypad-answer .key, #keypad-more-toggle, #tools button:not([hidden]), #tools a';

// The dialog open now inside the viewport, its buttons and file field finger-sized and inside it, nothing
// wider than it.
const dialogFaults = (page, id) => page.evaluate(dialogId => {
  const dialog = document.getElementById(dialogId);
  const room = dialog.getBoundingClientRect();
  const faults = [];
  if (room.left < 0 || room.top < 0 || room.right > innerWidth + 0.5 || room.bottom > innerHeight + 0.5) {
    faults.push(`the dialog at ${JSON.stringify(room.toJSON())}`);
  }
  if (dialog.scrollWidth > dialog.clientWidth + 1) faults.push(`${dialog.scrollWidth} px wide inside`);
  for (const element of dialog.querySelectorAll('button, input')) {
    const box = element.getBoundingClientRect();
    const label = element.textContent || element.type;
    if (box.width < 44 || box.height < 44) faults.push(`${label} is ${box.width} x ${box.height}`);
    if (box.left < room.left || box.right > room.right + 0.5) faults.push(`${label} is outside the dialog`);
    if (element.scrollWidth > element.clientWidth + 1) faults.push(`the label of ${label} overflows`);
  }
  return faults.join('; ');
}, id);

const {server, url} = await serve(built);
const browser = await launchBrowser();
const pages = watchedPages(browser, tally);
async function newPage(device) {
  const page = await pages.open(device);
  await page.goto(url);
  await waitFor(page, screens.frame);
  if (await page.$('#resume[open]')) await page.tap('#resume-new');
  return page;
}

try {
  // Each size: the setup menu, a number, the number of players and a name laid out; "More keys"; Files.
  for (const [size, device] of Object.entries(devices)) {
    const page = await newPage(device);
    const at = `${device.width} x ${device.height}`;
    await check(await waitKeys(page, '1 2 3 4'), `${at}: the setup menu's keys`);
    const steps = [['the setup menu', '2'], ['a number', '1'], ['the number of players', '2'], ['a name', null]];
    for (const [question, next] of steps) {
      const faults = await layoutFaults(page, kTapped);
      await check(faults === '', `${at}: at ${question} the keys, the words and the bar fit ${faults}`);
      if (question === 'a number') {
        await tapKey(page, next);
        await tapKey(page, 'Enter');
        await waitKeys(page, '1 2 3 4 5 6');
      } else if (next) {
        await tapKey(page, next);
        await askedKeys(page);
      }
    }
    await check((await answerKeys(page)) === 'Enter', `${at}: a name offers Enter alone (${await answerKeys(page)})`);
    await page.tap('#keypad-more-toggle');
    const more = await layoutFaults(page, '#keypad-more .key', '#keypad-more');
    await check(more === '' && (await layoutFaults(page, '#keypad-more-toggle')) === '' &&
                (await page.$$eval('#keypad-more .key', keys => keys.length)) > 60,
                `${at}: "More keys" shows every other key in the keypad, labels inside ${more}`);
    await page.tap('#keypad-more-toggle');
    await page.tap('#files-open');
    await page.waitForSelector('#files[open]', {timeout: 10000}).catch(() => null);
    const files = await dialogFaults(page, 'files');
    await check(files === '', `${at}: the Files dialog fits, its buttons finger-sized ${files}`);
    await page.tap('#files-close');
    await page.evaluate(() => document.getElementById('resume').showModal());
    const resume = await dialogFaults(page, 'resume');
    await check(resume === '', `${at}: the resume offer fits, its buttons finger-sized ${resume}`);
    await page.evaluate(() => document.getElementById('resume').close());
    if (size === 'portrait') {
      // Full screen keeps the keypad and the bar.
      await page.tap('#fullscreen');
      const full = await waitUntil(() => page.evaluate(() => document.fullscreenElement !== null), 5000);
      const faults = await layoutFaults(page, kTapped);
      await check(full && faults === '', `${at}: full screen keeps the keypad and the bar in reach ${faults}`);
      await page.tap('#fullscreen');
      await waitUntil(() => page.evaluate(() => document.fullscreenElement === null), 5000);
    }
    await page.close();
  }

  // A game by taps in portrait: the keys and their names at each question, the name field, the keypad
  // while nothing is asked, the board up close, and "Enter Game #".
  const page = await newPage(devices.portrait);
  const session = await page.createCDPSession();
  await page.evaluate(() => {
    window.given = [];
    pageKeys.onGiven(key => window.given.push(key));
  });
  const field = () => page.evaluate(() => {
    const input = document.getElementById('keypad-field');
    return {value: input.value, focused: document.activeElement === input};
  });
  const seen = {};
  const note = async name => {
    seen[name] = {keys: await askedKeys(page), spoken: (await spokenKeys(page)).join('|')};
  };
  await note('setupMenu');
  await tapKey(page, '2');
  await waitKeys(page, kNumberPad);
  await note('number');
  await tapKey(page, '1');
  await tapKey(page, 'Enter');
  await waitKeys(page, '1 2 3 4 5 6');
  await note('playerCount');
  await tapKey(page, '2');
  await waitKeys(page, 'Enter');
  await note('playerName');
  const first = await field();
  await check(first.focused, 'the name field has the focus at the first "Players name" (the phone\'s keyboard opens)');

  // What the field shows is what the game keeps: the first letter a capital, no deletion, no space or digit.
  await session.send('Input.insertText', {text: 'anx'});
  await page.evaluate(() => {
    const input = document.getElementById('keypad-field');
    input.value = input.value.slice(0, -1);
    input.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward', bubbles: true}));
  });
  await session.send('Input.insertText', {text: 'n 1'});
  const typed = await field();
  await check(typed.value === 'Anxn', `the field shows the name the game keeps, "Anxn" (${typed.value})`);
  await tapKey(page, 'Enter');
  const second = await field();
  await check(second.value === '' && second.focused,
              'after the keypad\'s Enter the field is empty and keeps the focus for the next name');
  await session.send('Input.insertText', {text: 'bo'});
  await tapKey(page, 'Enter');
  await waitKeys(page, kNumberPad);
  await check(!(await field()).focused, 'the field gives the focus back once the names are done');
  await tapKey(page, 'Enter');
  await tapKey(page, 'Enter');

  // The game plays on: the keypad is dimmed and a tap on it gives nothing (a tap counts when the keypad
  // was dimmed before and after it).
  let tappedWhileIdle = null;
  for (let attempt = 0; attempt < 5 && tappedWhileIdle === null; ++attempt) {
    if (!(await waitKeys(page, '', 20000))) break;
    const givenBefore = await page.evaluate(() => window.given.length);
    const box = await page.$eval('#keypad-answer .key', key => key.getBoundingClientRect().toJSON());
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    if ((await answerKeys(page)) === '') {
      tappedWhileIdle = (await page.evaluate(() => window.given.length)) === givenBefore;
    }
  }
  await check(tappedWhileIdle === true, 'while the game asks nothing the keypad is dimmed and a tap gives no key');

  // The board up close: a double tap zooms in at the tap, a finger moves it, a pinch zooms further; the
  // keys and the words stay; a second double tap fits the screen again.
  const places = () => page.evaluate(() => ['keypad', 'question-words', 'view'].map(id =>
      JSON.stringify(document.getElementById(id).getBoundingClientRect().toJSON())).join());
  const before = await places();
  const view = await page.$eval('#view', element => element.getBoundingClientRect().toJSON());
  const quarter = {x: view.x + view.width / 4, y: view.y + view.height / 4};
  await page.touchscreen.tap(quarter.x, quarter.y);
  await page.touchscreen.tap(quarter.x, quarter.y);
  const zoomed = await page.evaluate(() => webPage.zoomed());
  await check(zoomed && zoomed.width === 320 && zoomed.height === 175 && zoomed.x < 2 && zoomed.y < 2 &&
              (await places()) === before,
              `a double tap shows the quarter tapped at twice its size, the keys where they were ` +
              `(${JSON.stringify(zoomed)})`);
  const touch = (type, points) => session.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({x, y, id})),
  });
  const middle = {x: view.x + view.width / 2, y: view.y + view.height / 2};
  await touch('touchStart', [[middle.x, middle.y]]);
  await touch('touchMove', [[middle.x - 60, middle.y - 40]]);
  await touch('touchEnd', []);
  const moved = await page.evaluate(() => webPage.zoomed());
  await check(moved && moved.x > 0 && moved.y > 0 && moved.width === 320,
              `a finger moves the board (${JSON.stringify(moved)})`);
  await touch('touchStart', [[middle.x - 20, middle.y], [middle.x + 20, middle.y]]);
  await touch('touchMove', [[middle.x - 60, middle.y], [middle.x + 60, middle.y]]);
  await touch('touchEnd', []);
  const pinched = await page.evaluate(() => webPage.zoomed());
  await check(pinched && pinched.width < 320 && (await places()) === before,
              `a pinch zooms further, the keys where they were (${JSON.stringify(pinched)})`);
  await page.touchscreen.tap(middle.x, middle.y);
  await page.touchscreen.tap(middle.x, middle.y);
  await check((await page.evaluate(() => webPage.zoomed())) === null, 'a second double tap fits the screen again');

  // The round's end, the exit menu and "Enter Game #": the field is focused, and left after the save.
  await check(await tapToClosingPrompt(page, seen), 'round 1 played by taps to its closing prompt');
  seen.roundEnd = {keys: await answerKeys(page), spoken: (await spokenKeys(page)).join('|')};
  await tapKey(page, 'X');
  await waitKeys(page, '1 2 3');
  await note('exitMenu');
  await tapKey(page, '2');
  await waitKeys(page, 'Backspace Enter');
  await note('gameName');
  await check((await field()).focused, 'the name field has the focus at "Enter Game #" (the phone\'s keyboard opens)');
  await session.send('Input.insertText', {text: '7'});
  await tapKey(page, 'Enter');
  await check(await waitUntil(async () => !(await field()).focused),
              'the field gives the focus back once the game is saved (the phone\'s keyboard closes)');
  await check(await waitUntil(async () => (await storedFile(page, 'GAME7.pty')) !== null),
              'the game is saved as GAME7.pty');

  const cases = [
    ['the setup menu', 'setupMenu', '1 2 3 4', '1 Saved Game|2 New Game|3 Manual Setup|4 Random Setup'],
    ['a number', 'number', kNumberPad, '7|8|9|4|5|6|1|2|3|Backspace|0|Enter'],
    ['the number of players', 'playerCount', '1 2 3 4 5 6', '1|2|3|4|5|6'],
    ['"Players name" (no deletion there)', 'playerName', 'Enter', 'Enter'],
    ['"Buying ?"', 'yesNo', 'Y N', 'Yes|No'],
    ['the round\'s end', 'roundEnd', 'Enter + - X', 'Go on|+ Public|- Public|X Save / Exit'],
    ['the exit menu', 'exitMenu', '1 2 3', '1 Done|2 Save-Cont|3 Save-End'],
    ['"Enter Game #"', 'gameName', 'Backspace Enter', 'Backspace|Enter'],
  ];
  for (const [question, name, keys, spoken] of cases) {
    const got = name === 'yesNo' ? {keys: seen.yesNo, spoken: seen.yesNoSpoken} : seen[name] || {};
    await check(got.keys === keys && got.spoken === spoken,
                `at ${question} the keypad offers ${keys}, spoken ${spoken} (${got.keys}, ${got.spoken})`);
  }
  await check((await page.evaluate(() => window.keyEvents)) === 0, 'the page had no key event');
  await check(pages.errors.length === 0, `no script errors on the page ${pages.errors.join('; ')}`);
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
}

tally.end();
