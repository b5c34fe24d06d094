// The game's page for a person who cannot see the board, in headless Chromium's phone emulation: the
// screen in words (section#question-words, aria-live polite) equals the message panel's lines, the title
// deed, whose turn it is and the dice at a few questions; and a whole game against a computer player
// ("[Max"), set up by hand, played to its winner by a driver that reads nothing but the live region and
// the keypad's keys by their accessible names, and answers by taps.
// Usage: node web_reader_test.js [DIRECTORY] (default: build/web of the repository).
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, endText, launchBrowser} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDirectory = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const streets = fs.readFileSync(path.join(here, '..', '..', 'assets', 'streets.txt'), 'utf8').split('\n');

const tally = checks('web_reader');
const check = tally.check;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const portrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// What the live region says: its politeness and its shown paragraphs, in order, by part.
const region = page => page.evaluate(() => {
  const section = document.getElementById('question-words');
  if (!section) return {live: null, parts: []};
  const parts = [...section.querySelectorAll('p:not([hidden])')].map(
      p => ({part: p.className.replace(/^words-/, ''), text: p.textContent}));
  return {live: section.getAttribute('aria-live'), parts};
});
const part = (said, name) => (said.parts.find(p => p.part === name) || {text: ''}).text;
const spoken = said => said.parts.map(p => p.text).join('\n');

// Waits until the region says what pass() accepts; the last thing it said, or null after the timeout.
async function waitSaid(page, pass, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const said = await region(page).catch(() => null);
    if (said && pass(said)) return said;
    await sleep(50);
  }
  return null;
}

// The answer a person would give to what the region says, as the keys to tap by their accessible names
// ({text}: typed into the name field), or null: the setup by hand of one block where the computer player
// owns every street with 9 flats and 99 hotels and Ann has $ 1 (a cap level of 99, so that no street is
// taken off the board), then No to every question of a turn, Enter to an amount, Go on, 1 Done.
function answer(said) {
  const message = part(said, 'message').split('\n');
  const last = message[message.length - 1];
  if (part(said, 'deed').endsWith('Select Owner #') && message.join(' ') === '1.Ann 2.[Max') return ['2'];
  const digits = number => [...number, 'Enter'];
  const answers = {
    'Select': ['3 Manual Setup'],
    'Max is 16': digits('1'),
    'Maximum is six': ['2'],
    'First Players name': [{text: 'ann'}, 'Enter'],
    'Second Players name': [{text: '[Max'}, 'Enter'],
    'Public #': digits(''),
    'Cap Level ?': digits('99'),
    'Cash ?': digits(message[0] === 'Ann' ? '1' : '5000'),
    'Loan ?': digits(''),
    'No. of Flats ?': ['9'],
    'No. of Hotels ?': digits('99'),
    '[ X to Save / Exit ]': ['Go on'],
    '3  Save-End': ['1 Done'],
  };
  if (last in answers) return answers[last];
  if (last.endsWith(' Wins !!!')) return ['Go on'];
  if (/^How [Mm]uch \?$/.test(last)) return digits('');
  // A yes/no question in the message panel, or the lucky dip's "Buy Property ?".
  if (/ \?$/.test(last) || part(said, 'dip').endsWith(' ?')) return ['No'];
  return null;
}

// Whether the keypad takes taps: the game waits for the person's answer (not a computer player's).
const asked = page => page.$eval('#keypad', pad => !pad.hidden && !pad.inert).catch(() => false);

// Taps the usable button of that accessible name, once there is one.
async function tapNamed(page, name) {
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline) {
    for (const button of await page.$$(`aria/${name}[role="button"]`)) {
      if (await button.evaluate(b => !b.closest('[inert]') && b.getClientRects().length > 0)) {
        await button.tap();
        return true;
      }
    }
    await sleep(50);
  }
  return false;
}

// Gives an answer's steps: taps, or text given to the name field (its accessible name) as a phone's
// keyboard gives it.
async function give(page, session, steps) {
  for (const step of steps) {
    if (typeof step === 'string') {
      if (!(await tapNamed(page, step))) return false;
    } else {
      const field = await page.$('aria/The text to type[role="textbox"]');
      if (!field) return false;
      await field.tap();
      await session.send('Input.insertText', {text: step.text});
    }
  }
  return true;
}

// Plays the game to its end by the region and the keys' names alone: each question answered once, when
// the keypad takes taps, then the words must change.
async function playByWords(page, heard) {
  const session = await page.createCDPSession();
  const deadline = Date.now() + 240000;
  let answered = null;
  while (Date.now() < deadline) {
    if (await page.$eval('#end', end => !end.hidden).catch(() => false)) return true;
    const said = await region(page).catch(() => null);
    const text = said ? spoken(said) : '';
    if (said) heard.add(text);
    if (said && text !== answered && (await asked(page))) {
      const steps = answer(said);
      if (steps !== null) {
        answered = text;
        if (!(await give(page, session, steps))) {
          console.log(`  no keys ${JSON.stringify(steps)} at "${text}"`);
          return false;
        }
      }
    }
    await sleep(50);
  }
  console.log(`  the last words: "${[...heard].pop()}"`);
  return false;
}

const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
try {
  const errors = [];
  const open = async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', error => errors.push(error.message));
    await page.setViewport(portrait);
    await page.goto(url);
    tally.page = page;
    return {context, page};
  };

  // The words at a few questions of a new game: the setup menu, the board's size, a throw bought or not.
  {
    const {context, page} = await open();
    const menu = '1.Saved Game\n2.New Game\n3.Manual Setup\n4.Random Setup\nSelect';
    const said = await waitSaid(page, s => part(s, 'message') === menu);
    await check(said && said.live === 'polite', 'the setup menu in words, in a polite live region');
    await page.keyboard.type('2');
    await check(await waitSaid(page, s => spoken(s) === 'Size of Board ?\nMax is 16'),
                'the board size question in words, nothing else said');
    await page.keyboard.type('1\r2ann\rbo\r\r\r');
    // The first "Buying ?", Ann's or (after a lucky dip's jail) Bo's; a lucky dip's purchase declined.
    let buying = null;
    for (const deadline = Date.now() + 30000; !buying && Date.now() < deadline; await sleep(50)) {
      const said = await region(page);
      if (part(said, 'message') === 'Buying ?' && part(said, 'turn') !== '') buying = said;
      if (part(said, 'dip') === 'Buy Property ?') {
        await page.keyboard.type('n');
        await waitSaid(page, s => part(s, 'dip') !== 'Buy Property ?');
      }
    }
    if (await check(buying, '"Buying ?" in words, with whose turn it is')) {
      const dice = /^Dice: ([1-6]) and ([1-6])$/.exec(part(buying, 'dice'));
      const steps = dice ? Number(dice[1]) + Number(dice[2]) : 0;
      const square = (steps - 1) % 4;
      const deed = dice ? `${streets[square]}\nValue $ 20\nHotels  $ 100\nFlats $ 40\nCost : $ 20` : '';
      await check(dice && part(buying, 'deed') === deed,
                  `the dice and the title deed of the street they reach ("${part(buying, 'dice')}", ` +
                  `"${part(buying, 'deed')}")`);
      // $ 80 for each pass of the board's end; a lucky dip (a throw above 10) may have given a prize.
      const turn = /^Turn: (Ann|Bo), cash \$ (\d+)$/.exec(part(buying, 'turn'));
      const cash = 800 + 80 * Math.floor((steps - 1) / 4);
      await check(turn && (steps > 10 || Number(turn[2]) === cash), `whose turn ("${part(buying, 'turn')}")`);
      await page.keyboard.type('y');
      const bought = await waitSaid(page, s => part(s, 'message') !== 'Buying ?');
      await check(bought && part(bought, 'deed') === '', `after the answer the title deed is wiped ("${
                  bought && part(bought, 'deed')}")`);
    }
    await context.close();
  }

  // A whole game by the words and the keys' names alone: Ann, who cannot see the board, against "[Max".
  {
    const {context, page} = await open();
    const heard = new Set();
    const ended = await playByWords(page, heard);
    const all = [...heard].join('\n');
    await check(ended, 'a whole game against a computer player, played by the words and taps on named keys, comes to its end');
    await check(all.includes('[Max Wins !!!'), 'the region said the winner');
    await check(all.includes('Has no cash\nAnd is OUT !!'), 'the region said that Ann went out');
    const text = await endText(page);
    await check(text.includes('The game has ended.'), `the page ends the game ("${text}")`);
    await context.close();
  }

  await check(errors.length === 0, `no script errors on the page ${errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}

tally.end();
