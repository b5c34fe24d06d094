// Two devices in one room against a real nats-server and gateway (tests/relay/harness.mjs): a desktop
// browser and a phone (touch emulation, taps) play a whole game of one block to its winner, the phone's Bo
// against the desktop's computer player "[max", each device answering only its own player's questions.
// At every round's end both screens are the same, pixel for pixel, the log holds one hash of the round,
// and the round is the one after the last (no closing prompt answered twice, none passed over); the
// winner's screen is the same on both; the log holds every key typed on each device once, in order. On
// the way: the gateway restarts; the nats-server stops while the closing prompt's key is typed (the pages
// join again and give it again); a key of the desktop typed during Bo's turn changes nothing then and
// answers the round's closing prompt; the phone reloads in the middle of a round and catches up;
// malformed, oversized and flooding frames with the room's code are refused with the relay's close codes.
// Then: a page with another room's code sees nothing of the room; the "Online" dialog on a small phone,
// its "New room" and "Leave"; a relay that cannot be reached.
// Usage: node web_room_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, checks, devices, endText, launchBrowser, screens, shows, waitFor, waitUntil}
  from './browser.js';
import {Device, OneNode, protocol, secret} from '../relay/harness.mjs';
import {RoomGame} from './room_game.js';
import {closesOf, LogWatcher, messageWords, openRoomPage, sameScreens, screenHash, serveRoomPages}
  from './room_pages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const {frame, closing, buying, buyProperty} = screens;
const {kCloseCodes} = protocol;
// The rounds at whose end the relay is disturbed: the gateway restarted, the nats-server stopped while the
// closing prompt's key is typed, frames of an attacker while the next round is played.
const kGatewayRestart = 1;
const kNatsRestart = 2;
const kAttack = 3;
// Rounds after which the phone reloads in the middle of a round, if no second question of Bo's came.
const kReloadBy = 4;
const kGameWithinMs = 420000;
// The gateway's bucket of frames (relay/README.md); the join takes one.
const kBurst = 40;

const tally = checks('web_room');
const check = tally.check;

const othersTurn = page => page.evaluate(() => document.getElementById('keypad').classList.contains('others-turn'));
const roomStatus = page => page.$eval('#room-status', status => (status.hidden ? '' : status.textContent));
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));
const list = values => values.join(' ');

// Frames with the room's code that the gateway must refuse, each on a connection of its own: join says
// whether the attacker joins the room first.
function attacks(code, victim) {
  const oversized = `{"key":13,"id":"big"${' '.repeat(260)}}`;
  return [
    {what: 'a frame that is not JSON', join: true, frames: ['{"key":13,'], code: kCloseCodes.malformed},
    {what: 'a binary frame', join: true, frames: [Buffer.from('{"key":13,"id":"bin"}')],
     code: kCloseCodes.malformed},
    {what: "a key in the desktop's name", join: true, frames: [{key: 13, id: 'spoof', d: victim}],
     code: kCloseCodes.malformed},
    {what: 'a key beyond a byte', join: true, frames: [{key: 256, id: 'wide'}], code: kCloseCodes.malformed},
    {what: 'a second join', join: true, frames: [{join: code, device: secret(), after: 0}],
     code: kCloseCodes.malformed},
    {what: 'a key before the join', join: false, frames: [{key: 13, id: 'early'}], code: kCloseCodes.malformed},
    {what: 'the code with a wildcard', join: false,
     frames: [{join: `${code.slice(0, -1)}*`, device: secret(), after: 0}], code: kCloseCodes.badRoom},
    {what: 'the code and a subject of its own', join: false,
     frames: [{join: `${code}.x`, device: secret(), after: 0}], code: kCloseCodes.badRoom},
    {what: 'a frame of 300 bytes', join: true, frames: [oversized], code: kCloseCodes.tooLarge},
    {what: 'a frame of 70 KiB', join: true, frames: ['x'.repeat(70 * 1024)], code: 1009},
  ];
}

// Sends an attack's frames; resolves to its close and the device id the gateway gave it, if it joined.
async function attack(code, {join, frames}) {
  const device = join ? await Device.join(relay.url, code) : await Device.open(relay.url);
  for (const sent of frames) {
    device.ws.send(Buffer.isBuffer(sent) || typeof sent === 'string' ? sent : JSON.stringify(sent));
  }
  return {closed: await device.closed, id: device.welcome?.device ?? ''};
}

// While the devices play: every attack refused with its code, none of them in the log; then a flood of
// ticks from a device of the room, cut by the relay after what its bucket holds. Resolves to the flood's
// device and the number of its entries in the log.
async function attackTheRoom(code, victim) {
  const refusals = attacks(code, victim);
  const results = await Promise.all(refusals.map(refusal => attack(code, refusal)));
  for (const [i, {closed}] of results.entries()) {
    await check(closed.code === refusals[i].code,
                `${refusals[i].what} is refused: ${closed.code} "${closed.reason}"`);
  }
  const flooder = await Device.join(relay.url, code);
  for (let i = 0; i < 100; i++) flooder.sendJson({tick: true, id: `flood${i}`});
  const closed = await flooder.closed;
  const {last} = await relay.streamState();
  await waitUntil(() => watcher.last() >= last, 5000);
  const entries = watcher.entries.filter(entry => entry.d === flooder.welcome.device);
  await check(closed.code === kCloseCodes.tooMany && entries.length <= kBurst - 1 &&
              entries.every(entry => entry.k === 'tick'),
              `a flood of 100 ticks is cut: ${closed.code} "${closed.reason}", ${entries.length} of them in the log`);
  const joined = results.map(result => result.id).filter(id => id);
  await check(!watcher.entries.some(entry => joined.includes(entry.d)),
              `none of the ${joined.length} refused devices that joined has an entry in the log`);
  return {flooder: flooder.welcome.device, entries: entries.length};
}

const relay = await OneNode.start();
const served = await serveRoomPages(built, relay.url);
const browser = await launchBrowser();
const errors = [];
const started = Date.now();
const code = secret();
const watcher = new LogWatcher(relay.url, code);
try {
  const {game, shown} = await RoomGame.open(browser, served.url, served.url, code, watcher, errors);
  const {desk, phone} = game;
  tally.page = desk;
  await check(shown, 'both devices show the first frame in the room');
  await check(await desk.evaluate(() => document.getElementById('computer-pace').disabled) &&
              await desk.evaluate(() => Module.computerPace()) === 100,
              'in a room the computer players keep the usual pace');

  const {named, listed} = await game.setUp();
  await check(named, "the phone's keypad offers the first player's name");
  await check(listed, "the desktop's dialog lists the phone as Bo's device");
  const {deskId, phoneId} = game;

  let lastRound = 0;
  let waitingKey = null;  // the desktop's key typed during Bo's turn: the round and its sequence
  let keyWaited = false;
  let reloaded = false;
  let gatewayRestarted = false;
  let natsRestarted = false;
  let attacked = null;  // the flood's device and its entries, checked at the next round's end
  let attackedOnce = false;
  let won = false;
  const deadline = started + kGameWithinMs;
  const deskKeysSince = seq => watcher.of(deskId, 'key').filter(entry => entry.s > seq).length;
  while (Date.now() < deadline) {
    if ((await messageWords(desk)).endsWith('Wins !!!') && (await messageWords(phone)).endsWith('Wins !!!')) {
      won = true;
      break;
    }
    if (await shows(desk, closing) && await shows(phone, closing)) {
      const round = await game.hashedRound(lastRound);
      if (waitingKey !== null) {
        // The key waited for the desktop's next question, the closing prompt of its round: that prompt
        // goes with no key typed at it.
        const caught = round === waitingKey.round;
        const went = !caught || await waitUntil(async () => !(await shows(desk, closing)), 10000);
        await check(went && round <= waitingKey.round + 1 && deskKeysSince(waitingKey.seq) === 0 &&
                    game.hashesOf(waitingKey.round).size === 1,
                    `the desktop's key of Bo's turn answered round ${waitingKey.round}'s closing prompt ` +
                    `(${caught ? 'it went by itself' : `the next prompt is round ${round}'s`}, ` +
                    `${deskKeysSince(waitingKey.seq)} keys typed since)`);
        lastRound = waitingKey.round;
        waitingKey = null;
        if (caught) continue;
      }
      const same = await waitUntil(() => sameScreens(desk, phone), 5000);
      const hashes = game.hashesOf(round);
      await check(same && round === lastRound + 1 && hashes.size === 1,
                  `round ${round} (after ${lastRound}): both screens the same at its end, ` +
                  `${hashes.size} hash of it in the log`);
      lastRound = round;
      if (attacked !== null) {
        const seen = await Promise.all([desk, phone].map(page => page.evaluate(() => room.devices())));
        const expected = [deskId, phoneId, ...(attacked.entries > 0 ? [attacked.flooder] : [])];
        await check(seen.every(ids => list(ids) === list(expected)),
                    `after the attacks both devices know the room's two devices and the flood's only ` +
                    `(${seen.map(ids => ids.length).join(' and ')} devices)`);
        attacked = null;
      }
      if (!gatewayRestarted && round >= kGatewayRestart) {
        // Both devices join again from the last entry they have and play on.
        gatewayRestarted = true;
        await relay.gateway.stop();
        await relay.startGateway();
      } else if (!natsRestarted && round >= kNatsRestart) {
        // The key that closes the round is typed while the relay has no NATS: the page keeps it and gives
        // it again once it joined again.
        natsRestarted = true;
        const closes = await Promise.all([desk, phone].map(page => closesOf(page).then(codes => codes.length)));
        await relay.nats.stop('SIGKILL');
        const refused = await waitUntil(async () => (await closesOf(desk)).length > closes[0] &&
                                                    (await closesOf(phone)).length > closes[1], 10000);
        const codes = await Promise.all([desk, phone].map(page => closesOf(page).then(all => all.at(-1))));
        await check(refused && codes.every(closed => closed === kCloseCodes.unavailable),
                    `the nats-server stopped: the gateway closes both pages (${codes.join(', ')})`);
        await game.press(desk, 'Enter');
        const back = Date.now();
        await relay.startNats();
        const closed =
            await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 60000);
        await check(closed,
                    `the nats-server back: the key typed while it was away closes round ${round} on both devices ` +
                    `(${Date.now() - back} ms after its restart began)`);
        continue;
      }
      await game.press(desk, 'Enter');
      await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 10000);
      if (!attackedOnce && natsRestarted && round >= kAttack) {
        attackedOnce = true;
        attacked = await attackTheRoom(code, deskId);
      }
      if (!reloaded && round >= kReloadBy) {
        // No second question of Bo's came: the phone reloads during the computer player's turn.
        reloaded = true;
        await phone.reload();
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
      if (!keyWaited) {
        keyWaited = true;
        await check(await waitUntil(async () => await othersTurn(desk) && (await roomStatus(desk)) === "Bo's turn"),
                    `the desktop shows whose turn it is ("${await roomStatus(desk)}")`);
        const before = await screenHash(desk);
        await game.type(desk, 'y');
        const given = await waitUntil(() => watcher.of(deskId, 'key').length === game.typed.get(desk).length, 5000);
        await check(given && (await screenHash(desk)) === before && await shows(phone, question) &&
                    (await answerKeys(phone)) === 'Y N',
                    "the desktop's key during Bo's turn goes to the log and changes nothing in that turn");
        waitingKey = {round: lastRound + 1, seq: watcher.of(deskId, 'key').at(-1)?.s ?? 0};
      } else if (!reloaded) {
        reloaded = true;
        await phone.reload();
        const caughtUp = await waitUntil(async () => await shows(phone, question) &&
                                                     await sameScreens(desk, phone) &&
                                                     (await answerKeys(phone)) === 'Y N', 30000);
        await check(caughtUp, 'the phone reloaded in the middle of a round catches up to the same screen');
      }
      await game.tap(phone, 'N');
      await waitUntil(async () => !(await shows(phone, question)), 10000);
    }
    await pause(50);
  }
  const playedMs = Date.now() - started;
  await check(won && await waitUntil(() => sameScreens(desk, phone), 5000) &&
              (await messageWords(desk)) === (await messageWords(phone)),
              `the game played to its winner in ${lastRound} rounds, ${Math.round(playedMs / 1000)} s: ` +
              `the same screen on both ("${await messageWords(desk)}")`);
  await check(natsRestarted && reloaded && keyWaited,
              "the nats-server restarted, the phone reloaded and a question of Bo's came to test the desktop's keys");
  await check(watcher.closes.includes(kCloseCodes.unavailable),
              `the log's watcher was closed with 4503 too (${list(watcher.closes)})`);
  await game.press(desk, 'Enter');
  const ends = await Promise.all([desk, phone].map(page => endText(page)));
  await check(ends[0] !== '' && ends[0] === ends[1], `the game ends on both devices ("${ends[0]}")`);
  for (const [page, name] of [[desk, 'desktop'], [phone, 'phone']]) {
    const {logged, typed} = await game.keysOf(page);
    await check(list(logged) === list(typed),
                `every key typed on the ${name} is in the log once, in order (${logged.length} of ${typed.length})`);
  }

  // Another room's code: a fresh game, none of the room's devices.
  const stranger = await openRoomPage(browser, served.url, secret(), {width: 1024, height: 768}, errors);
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
  await lonely.goto(`${served.url}#room=${secret()}`);
  const said = await lonely.waitForSelector('#online[open]', {timeout: 10000})
                   .then(() => lonely.$eval('#online-status', status => status.textContent)).catch(() => '');
  await check(said.startsWith('The relay cannot be reached') && await waitFor(lonely, frame) &&
              !(await lonely.evaluate(() => room.active())),
              `an unreachable relay: the dialog says so, the page plays alone ("${said}")`);

  await check(errors.length === 0, `no errors on the pages (${errors.join('; ')})`);
} finally {
  watcher.stop();
  await browser.close();
  served.close();
  await relay.stop();
}
tally.end(`, in ${Math.round((Date.now() - started) / 1000)} s`);
