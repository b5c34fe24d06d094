// Two devices in one room against a real nats-server and gateway (tests/relay/harness.mjs): a desktop
// browser and a phone (touch emulation, taps) play a game against a computer player, "[max", each
// answering only its own player's questions; their screens are the same, pixel for pixel, at every round's
// end, also after the gateway restarted; keys of the desktop during the phone's turn change nothing; the
// phone reloaded in the middle of a round catches up to the same screen; a page with another room's code
// sees nothing of the room; the "Online" dialog on a small phone, its "New room" and "Leave"; a relay that
// cannot be reached.
// Usage: node web_room_test.js [DIRECTORY] (default: build/web of the repository). The page is served
// from a copy, with relay.json beside it.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, checks, devices, launchBrowser, screens, shows, tapKey, waitFor, waitUntil} from './browser.js';
import {OneNode, secret} from '../relay/harness.mjs';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const {frame, closing, buying, buyProperty} = screens;
const kRounds = 3;

const tally = checks('web_room');
const check = tally.check;

// The screen's pixels, hashed.
const screenHash = page => page.evaluate(async () => {
  const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
  const digest = await crypto.subtle.digest('SHA-256', data);
  return Array.from(new Uint8Array(digest), byte => byte.toString(16).padStart(2, '0')).join('');
});
const othersTurn = page => page.evaluate(() => document.getElementById('keypad').classList.contains('others-turn'));
const roomStatus = page => page.$eval('#room-status', status => (status.hidden ? '' : status.textContent));
const sameScreens = async (a, b) => (await screenHash(a)) === (await screenHash(b));

const relay = await OneNode.start();
const pages = fs.mkdtempSync(path.join(os.tmpdir(), 'web-room-page-'));
fs.cpSync(built, pages, {recursive: true});
fs.writeFileSync(path.join(pages, 'relay.json'), `${JSON.stringify({url: relay.url})}\n`);
const {server, url} = await serve(pages);
const browser = await launchBrowser();
const errors = [];
try {
  const open = async (viewport, code) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', error => errors.push(error.message));
    await page.setViewport(viewport);
    await page.goto(`${url}#room=${code}`);
    return page;
  };
  const code = secret();
  const desk = await open({width: 1024, height: 768}, code);
  tally.page = desk;
  const phone = await open(devices.portrait, code);
  await check(await waitFor(desk, frame) && await waitFor(phone, frame), 'both devices show the first frame in the room');
  await check(await desk.evaluate(() => document.getElementById('computer-pace').disabled) &&
              await desk.evaluate(() => Module.computerPace()) === 100,
              'in a room the computer players keep the usual pace');

  // The desktop sets up a game of three blocks (so that the computer player cannot buy every street before
  // Bo lands on one) and names the computer player; the phone names its own.
  await desk.keyboard.type('23');
  await desk.keyboard.press('Enter');
  await desk.keyboard.type('2[max');
  await desk.keyboard.press('Enter');
  const named = await phone.waitForSelector('#keypad-text:not([hidden])', {timeout: 20000}).catch(() => null);
  await check(named !== null, "the phone's keypad offers the second player's name");
  const session = await phone.createCDPSession();
  await phone.tap('#keypad-field');
  await session.send('Input.insertText', {text: 'bo'});
  await tapKey(phone, 'Enter');
  await check(await waitUntil(() => desk.$$eval('#online-devices li', items => items.some(
                  item => item.textContent.startsWith('Device') && item.textContent.endsWith(': Bo'))), 20000),
              "the desktop's dialog lists the phone as Bo's device");
  await desk.keyboard.press('Enter');
  await desk.keyboard.press('Enter');

  // Plays on: the phone answers N to every question to buy of Bo's; the desktop closes each round.
  let roundsCompared = 0;
  let ignoredChecked = false;
  let reloaded = false;
  const deadline = Date.now() + 240000;
  // Rounds go on past kRounds until a question of Bo's has come (the dice may bring none for a while).
  while ((roundsCompared < kRounds || !ignoredChecked) && Date.now() < deadline) {
    if (await shows(desk, closing) && await shows(phone, closing)) {
      const same = await waitUntil(() => sameScreens(desk, phone), 5000);
      await check(same, `round ${roundsCompared + 1}: both screens are the same at the round's end`);
      roundsCompared += 1;
      if (roundsCompared === 1) {
        // The gateway restarted: both devices join again from the last entry they have and play on.
        await relay.gateway.stop();
        await relay.startGateway();
      }
      await desk.keyboard.press('Enter');
      await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 10000);
      if (roundsCompared === kRounds - 1 && !reloaded) {
        // No second question of Bo's came: the phone reloaded during the computer player's turn.
        reloaded = true;
        await phone.reload();
        // At the next wait for a person: the round's end, or a question of Bo's.
        const waitingForAPerson = async () => (await shows(phone, closing) && await shows(desk, closing)) ||
                                              (await answerKeys(phone)) === 'Y N';
        await check(await waitUntil(async () => await waitingForAPerson() && await sameScreens(desk, phone), 60000),
                    'the phone reloaded in the middle of a round catches up to the same screen');
      }
      continue;
    }
    for (const question of [buying, buyProperty]) {
      // Bo's question (a computer player's shows without keys): the phone's keypad offers its keys.
      if (!(await shows(phone, question)) || !(await shows(desk, question)) ||
          (await answerKeys(phone)) !== 'Y N') {
        continue;
      }
      if (!ignoredChecked) {
        await check(await waitUntil(async () => await othersTurn(desk) && (await roomStatus(desk)) === "Bo's turn"),
                    `the desktop shows whose turn it is ("${await roomStatus(desk)}")`);
        const before = await screenHash(desk);
        await desk.keyboard.type('y');
        await desk.keyboard.press('Enter');
        await check((await screenHash(desk)) === before && await shows(phone, question),
                    "the desktop's keys during Bo's turn change nothing");
        ignoredChecked = true;
      } else if (!reloaded) {
        reloaded = true;
        await phone.reload();
        const caughtUp = await waitUntil(async () => await shows(phone, question) &&
                                                     await sameScreens(desk, phone) &&
                                                     (await answerKeys(phone)) === 'Y N', 30000);
        await check(caughtUp, 'the phone reloaded in the middle of a round catches up to the same screen');
      }
      await tapKey(phone, 'N');
      await waitUntil(async () => !(await shows(phone, question)), 10000);
    }
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  await check(roundsCompared >= kRounds, `at least ${kRounds} rounds played in the room (${roundsCompared})`);
  await check(ignoredChecked, "a question of Bo's came to test the other device's keys");

  // Another room's code: a fresh game, none of the room's devices.
  const stranger = await open({width: 1024, height: 768}, secret());
  await check(await waitFor(stranger, frame), 'a page with another code starts');
  const devicesSeen = await stranger.evaluate(() => room.devices());
  const roomDevices = await desk.evaluate(() => room.devices());
  await check(devicesSeen.length === 1 && !roomDevices.includes(devicesSeen[0]) &&
              !(await sameScreens(stranger, desk)),
              `another code sees nothing of the room (${devicesSeen.length} device)`);

  // The dialog on a small phone: inside 360 px, its buttons finger-sized; "New room" joins a new room and
  // shows its link; "Leave" plays alone again.
  await stranger.setViewport(devices.smallPhone);
  await stranger.tap('#online-open');
  const fits = () => stranger.evaluate(() => [...document.querySelectorAll('#online button:not([hidden])')]
      .filter(button => button.offsetParent !== null).every(button => {
        const box = button.getBoundingClientRect();
        return box.height >= 44 && box.width >= 44 && box.right <= innerWidth && box.left >= 0;
      }) && document.getElementById('online').getBoundingClientRect().width <= 360);
  await check(await fits(), 'the dialog in a room fits 360 px with buttons of 44 px');
  await stranger.tap('#online-leave');
  await check(await waitFor(stranger, frame) && !(await stranger.evaluate(() => room.active())) &&
              !(await stranger.evaluate(() => location.hash)), '"Leave" plays alone again');
  await stranger.tap('#online-open');
  await check(await fits(), 'the dialog alone fits 360 px with buttons of 44 px');
  await stranger.tap('#online-new');
  const link = await stranger.waitForSelector('#online[open] #online-link', {visible: true, timeout: 10000})
                   .then(field => field.evaluate(input => input.value)).catch(() => '');
  await check(/#room=[A-Za-z0-9_-]{22}$/.test(link) && await stranger.evaluate(() => room.active()),
              `"New room" joins a new room and shows its link (${link})`);

  // A relay that cannot be reached: the dialog says so and the page plays alone.
  const lonely = await (await browser.createBrowserContext()).newPage();
  await lonely.setRequestInterception(true);
  lonely.on('request', request => (request.url().endsWith('/relay.json') ?
      request.respond({status: 404, contentType: 'text/plain', body: 'Not found'}) : request.continue()));
  await lonely.goto(`${url}#room=${secret()}`);
  const said = await lonely.waitForSelector('#online[open]', {timeout: 10000})
                   .then(() => lonely.$eval('#online-status', status => status.textContent)).catch(() => '');
  await check(said.startsWith('The relay cannot be reached') && await waitFor(lonely, frame) &&
              !(await lonely.evaluate(() => room.active())),
              `an unreachable relay: the dialog says so, the page plays alone ("${said}")`);

  await check(errors.length === 0, `no errors on the pages (${errors.join('; ')})`);
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
  await relay.stop();
  fs.rmSync(pages, {recursive: true, force: true});
}
tally.end();
