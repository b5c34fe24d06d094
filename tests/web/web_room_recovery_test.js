// A room's devices recover: a device gone for good is replaced (in a room of two devices the phone names Bo
// and closes; the desktop's "Online" dialog offers "Take over Bo", and from then on the desktop answers Bo's
// questions; a third device that joins later plays the same log to the same players and the same screen);
// a device out of step with the room plays the log again once, and when that finds the same round out of
// step it stops and says so instead of reloading again.
// Usage: node web_room_recovery_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, checks, devices, launchBrowser, screens, shows, waitFor, waitUntil} from './browser.js';
import {Device, OneNode, roomLog, secret} from '../relay/harness.mjs';
import {serveRoomPages} from './room_pages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const {frame, buying, buyProperty} = screens;

const tally = checks('web_room_recovery');
const check = tally.check;

const devicesText = page => page.$$eval('#online-devices li', items => items.map(item => item.textContent));
const othersTurn = page => page.evaluate(() => document.getElementById('keypad').classList.contains('others-turn'));
const logDevices = page => page.evaluate(() => room.devices());

const relay = await OneNode.start();
const {url, close} = await serveRoomPages(built, relay.url);
const browser = await launchBrowser();
const errors = [];
try {
  const open = async (viewport, code) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', error => errors.push(error.message));
    await page.setViewport(viewport);
    // The take inputs the page sends to the relay, counted.
    await page.evaluateOnNewDocument(() => {
      const send = WebSocket.prototype.send;
      window.takesSent = 0;
      WebSocket.prototype.send = function(data) {
        if (String(data).includes('"take"')) window.takesSent += 1;
        return send.call(this, data);
      };
    });
    await page.goto(`${url}#room=${code}`);
    return page;
  };
  const code = secret();
  const desk = await open({width: 1024, height: 768}, code);
  tally.page = desk;
  const phone = await open(devices.portrait, code);
  await check(await waitFor(desk, frame) && await waitFor(phone, frame), 'both devices show the first frame');

  // Three blocks, two players: Ann on the desktop, Bo on the phone.
  await desk.keyboard.type('23');
  await desk.keyboard.press('Enter');
  await desk.keyboard.type('2ann');
  await desk.keyboard.press('Enter');
  await check(await waitUntil(async () => (await answerKeys(phone)) !== '' &&
                                          !(await othersTurn(phone)), 20000),
              "the phone may answer the second player's name");
  const session = await phone.createCDPSession();
  await phone.tap('#keypad-field');
  await session.send('Input.insertText', {text: 'bo'});
  await phone.tap('#keypad-answer .key[data-key="Enter"]');
  await check(await waitUntil(async () => (await devicesText(desk)).some(text => /^Device .*: Bo Take over Bo$/.test(text)),
                              20000),
              `the desktop's dialog lists the phone as Bo's with "Take over Bo" (${await devicesText(desk)})`);
  await desk.keyboard.press('Enter');
  await desk.keyboard.press('Enter');

  // The phone is gone for good; the desktop takes Bo over.
  await phone.browserContext().close();
  await desk.click('#online-open');
  const button = await desk.waitForSelector('#online-devices .online-take-over', {visible: true, timeout: 10000});
  await check((await button.evaluate(element => element.textContent)) === 'Take over Bo',
              'the dialog offers to take over Bo');
  await button.click();
  const takesSent = () => desk.evaluate(() => window.takesSent);
  await check((await devicesText(desk)).some(text => text.endsWith('Sure? Take over Bo')) && (await takesSent()) === 0,
              'the first tap asks again and gives nothing');
  await button.click();
  await check((await takesSent()) === 1, 'the second tap gives the take');
  await check(await waitUntil(async () => (await devicesText(desk)).includes('This device: Ann, Bo'), 20000),
              `the dialog lists Ann and Bo on this device (${await devicesText(desk)})`);
  await desk.click('#online-close');

  // Bo's questions are the desktop's now: it answers every question, three rounds and until one of Bo's
  // has come.
  const turnWords = page => page.$eval('#question-words .words-turn', words => words.textContent).catch(() => '');
  let bosQuestion = false;
  let rounds = 0;
  const deadline = Date.now() + 180000;
  while ((!bosQuestion || rounds < 3) && Date.now() < deadline) {
    if (await shows(desk, screens.closing)) {
      rounds += 1;
      await desk.keyboard.press('Enter');
      await waitUntil(async () => !(await shows(desk, screens.closing)), 10000);
      continue;
    }
    for (const question of [buying, buyProperty]) {
      if (!(await shows(desk, question)) || (await answerKeys(desk)) !== 'Y N') continue;
      bosQuestion ||= (await turnWords(desk)).startsWith('Turn: Bo,') && !(await othersTurn(desk));
      await desk.keyboard.press('n');
      await waitUntil(async () => !(await shows(desk, question)), 10000);
    }
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  await check(bosQuestion, "the desktop answers a question of Bo's turn");

  // A device that joins now plays the same log to the same players and the same screen, and gives no hash
  // of the rounds it replays: the log holds one hash a round, the desktop's.
  const late = await open({width: 1024, height: 768}, code);
  await check(await waitUntil(async () => (await devicesText(late)).some(
                  text => /: Ann, Bo Take over Ann Take over Bo$/.test(text)), 30000),
              `a device that joins later sees Ann and Bo on the desktop (${await devicesText(late)})`);
  await check((await logDevices(late)).length === 2, 'the gone device is still in the log, beside the desktop');
  const screen = page => page.evaluate(() => Array.from(
      document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data).join());
  await check(await waitUntil(async () => (await screen(late)) === (await screen(desk)), 20000),
              'the device that joined later shows the same screen');
  const hashes = (await roomLog(relay.url, code)).filter(entry => entry.k === 'hash');
  const hashed = hashes.map(entry => entry.r);
  await check(hashed.length >= 3 && new Set(hashed).size === hashed.length,
              `one hash a round in the log after the late device caught up (rounds ${hashed.join(' ')})`);

  // Out of step. A device that plays nobody gives a wrong hash of round 1 before the game: it is not the
  // room's. Then Bo's device (the relay's protocol, no page) gives a wrong hash of round 2 in round 2, the
  // first of that round: the page plays the log again once, then stops at the same round and says so.
  const alone = secret();
  const stray = await Device.join(relay.url, alone);
  stray.sendJson({hash: '00000000', round: 1, id: 'h1'});
  await stray.waitFor(frame => frame.ack === 'h1');
  const lone = await (await browser.createBrowserContext()).newPage();
  lone.on('pageerror', error => errors.push(error.message));
  let loads = 0;
  lone.on('load', () => {
    loads += 1;
  });
  await lone.goto(`${url}#room=${alone}`);
  tally.page = lone;
  await check(await waitFor(lone, frame, 20000), 'a page in a room with a wrong hash of round 1 starts');
  await lone.keyboard.type('23');
  await lone.keyboard.press('Enter');
  await lone.keyboard.type('2[al');
  await lone.keyboard.press('Enter');
  const bo = await Device.join(relay.url, alone);
  const keysOfLone = () => stray.entries.filter(entry => entry.k === 'key' && entry.d !== bo.welcome.device).length;
  await stray.waitFor(() => keysOfLone() === 8);
  for (const key of [...'bo'].map(c => c.charCodeAt(0)).concat(13)) await bo.give(key);
  await lone.keyboard.press('Enter');
  await lone.keyboard.press('Enter');
  // Bo's device answers no to each of Bo's questions until the page shows what is waited for.
  const bosTurn = async () => (await lone.$eval('#room-status', status => status.textContent).catch(() => '')) ===
                              "Bo's turn";
  const playBoUntil = async (done, timeoutMs) => {
    const stop = Date.now() + timeoutMs;
    while (!(await done()) && Date.now() < stop) {
      if (await bosTurn()) {
        await bo.give('n'.charCodeAt(0));
        await waitUntil(async () => !(await bosTurn()), 10000);
      }
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    return done();
  };
  const pageHashed = round => stray.entries.some(entry => entry.k === 'hash' && entry.r === round &&
                                                          entry.d !== stray.welcome.device);
  await check(await playBoUntil(() => pageHashed(1), 60000) &&
                  !(await lone.$eval('#room-status', status => status.textContent)).startsWith('Out of step'),
              "the stray device's hash of round 1 is not the room's: the page plays on");
  await bo.give(13);  // the closing prompt of round 1
  bo.sendJson({hash: '00000000', round: 2, id: 'h2'});
  await bo.waitFor(frame => frame.ack === 'h2');
  const stopped = () => lone.$eval('#online-status', status => status.textContent).catch(() => '');
  await playBoUntil(async () => (await stopped()).includes('also when played again'), 120000);
  await check((await stopped()).includes('at round 2, also when played again'),
              `out of step at round 2 twice, the page stops and says so ("${await stopped()}")`);
  await check(loads === 2 && (await lone.$eval('#room-status', status => status.textContent)) ===
                                 'Out of step with the room',
              `the log was played again once (${loads} loads), the bar says "Out of step with the room"`);
  await stray.close();
  await bo.close();
  await check(errors.length === 0, `no errors on the pages (${errors.join('; ')})`);
} finally {
  await browser.close();
  close();
  await relay.stop();
}
tally.end();
