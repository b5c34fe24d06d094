// Two devices in one room on the relay's three-node cluster (tests/relay/harness.mjs Cluster: a gateway per
// node): the desktop's page names the gateway of one node, the phone's that of another, both other than the
// node leading the stream. A game of one block (the phone's Bo against the desktop's computer player), its
// screens the same pixel for pixel and its hashes the same at every round's end, while:
//   - the stream's leader is killed as round 1 closes: both pages' gateways are on surviving nodes, and
//     play goes on;
//   - the leader back and current, the phone's own gateway's node is killed as round 2 closes: the
//     gateway's NATS client goes on through another node (it learns the cluster's nodes from the one it
//     was given), closes the phone's connection (4503), and the phone joins it again: play goes on;
//   - the phone's gateway itself is killed at round 3's end: the page tries its url again and again
//     (room.js reads relay.json once, at its start), so the host names another gateway in relay.json and
//     the phone reloads; it catches up and play goes on.
// At the end the log holds every key typed on each device once, in order.
// Usage: node web_room_cluster_test.js [DIRECTORY] (default: build/web of the repository).
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerKeys, checks, launchBrowser, screens, shows, waitUntil} from './browser.js';
import {Cluster, protocol, secret} from '../relay/harness.mjs';
import {RoomGame} from './room_game.js';
import {closeReasonsOf, closesOf, LogWatcher, sameScreens, serveRoomPages} from './room_pages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', '..', 'build', 'web');
const {closing, buying, buyProperty} = screens;
const kRounds = 5;
const kPlayWithinMs = 300000;

const tally = checks('web_room_cluster');
const check = tally.check;
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));
const list = values => values.join(' ');
const roomStatusText = page => page.$eval('#online-status', status => status.textContent).catch(() => '');

const started = Date.now();
const cluster = await Cluster.start();
const {leader: leaderName} = await cluster.streamCluster(cluster.nodes[0]);
const leader = cluster.nodes.find(node => node.name === leaderName);
const [deskNode, phoneNode] = cluster.nodes.filter(node => node !== leader);
const deskPages = await serveRoomPages(built, deskNode.url);
const phonePages = await serveRoomPages(built, phoneNode.url);
const browser = await launchBrowser();
const errors = [];
const code = secret();
const watcher = new LogWatcher(deskNode.url, code);
try {
  const {game, shown} = await RoomGame.open(browser, deskPages.url, phonePages.url, code, watcher, errors);
  const {desk, phone} = game;
  tally.page = desk;
  await check(shown,
              `both devices show the first frame, the desktop at node ${deskNode.name}'s gateway, the phone at ` +
              `node ${phoneNode.name}'s, node ${leader.name} leading the stream`);
  const {named, listed} = await game.setUp();
  await check(named && listed, "the phone plays Bo, the desktop's dialog says so");

  let lastRound = 0;
  const deadline = started + kPlayWithinMs;
  while (lastRound < kRounds && Date.now() < deadline) {
    if (await shows(desk, closing) && await shows(phone, closing)) {
      const round = await game.hashedRound(lastRound);
      const same = await waitUntil(() => sameScreens(desk, phone), 5000);
      const hashes = game.hashesOf(round);
      await check(same && round === lastRound + 1 && hashes.size === 1,
                  `round ${round} (after ${lastRound}): both screens the same at its end, ` +
                  `${hashes.size} hash of it in the log`);
      lastRound = round;
      if (round === 1) {
        await game.press(desk, 'Enter');
        const marks = [deskNode, phoneNode].map(node => node.nats.mark());
        const killed = Date.now();
        await leader.nats.stop('SIGKILL');
        const elections = [deskNode, phoneNode].map(
            (node, i) => node.nats.waitFor(/new stream leader for 'RELAY > ROOMS'/, marks[i]).then(() => node.name));
        const elected = await Promise.any(elections).catch(() => 'none');
        const closed =
            await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 60000);
        await check([deskNode.name, phoneNode.name].includes(elected) && closed,
                    `the stream's leader, node ${leader.name}, killed as round 1 closes: node ${elected} leads it, ` +
                    `the round ${closed ? `closed on both ${Date.now() - killed} ms after the kill` : 'still open'}`);
        continue;
      }
      if (round === 2) {
        // The old leader back and current again, so that two of three remain when the next one goes.
        await cluster.startNats(leader);
        const current = await waitUntil(async () => {
          const {replicas = []} = await cluster.streamCluster(deskNode);
          return replicas.length === 2 && replicas.every(replica => replica.current);
        }, 30000);
        await check(current, `node ${leader.name} restarted and its copy of the stream current`);
        // The phone's gateway's node killed: the gateway's NATS client knows the cluster's other nodes and
        // goes on through one of them; the phone joins again at the same gateway.
        const closes = (await closesOf(phone)).length;
        const lost = phoneNode.gateway.mark();
        const killed = Date.now();
        await phoneNode.nats.stop('SIGKILL');
        await game.press(desk, 'Enter');
        const back =
            await phoneNode.gateway.waitFor(/NATS back at (\S+)/, lost).then(([, at]) => at, () => 'nowhere');
        const closed =
            await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 120000);
        const codes = (await closesOf(phone)).slice(closes);
        const reasons = (await closeReasonsOf(phone)).slice(closes);
        await check(closed && codes.includes(protocol.kCloseCodes.unavailable),
                    `node ${phoneNode.name} killed: its gateway goes on through ${back}, the phone joins it again ` +
                    `(closes ${codes.map((code, i) => `${code} "${reasons[i]}"`).join(', ')}) and round 2 ` +
                    `closes on both ${Date.now() - killed} ms after the kill`);
        continue;
      }
      if (round === 3) {
        // The phone's gateway itself gone: the page tries its url again and again, so its host names another
        // gateway in relay.json and the phone reloads (room.js reads relay.json once, at its start).
        await phoneNode.gateway.stop('SIGKILL');
        const away =
            await waitUntil(async () => (await roomStatusText(phone)).startsWith('The relay is out of reach'), 10000);
        phonePages.useRelay(deskNode.url);
        await phone.reload();
        const caughtUp =
            await waitUntil(async () => await shows(phone, closing) && await sameScreens(desk, phone), 60000);
        await check(away && caughtUp,
                    `the phone's gateway killed: the phone is out of reach, then reloaded with relay.json ` +
                    `naming node ${deskNode.name}'s gateway it catches up to the same screen ` +
                    `("${await roomStatusText(phone)}")`);
      }
      if (round === kRounds) break;
      await game.press(desk, 'Enter');
      await waitUntil(async () => !(await shows(desk, closing)) && !(await shows(phone, closing)), 10000);
      continue;
    }
    for (const question of [buying, buyProperty]) {
      if (await shows(phone, question) && await shows(desk, question) && (await answerKeys(phone)) === 'Y N') {
        await game.tap(phone, 'N');
        await waitUntil(async () => !(await shows(phone, question)), 10000);
      }
    }
    await pause(50);
  }
  await check(lastRound === kRounds, `${kRounds} rounds played through the three kills (${lastRound})`);
  for (const [page, name] of [[desk, 'desktop'], [phone, 'phone']]) {
    const {logged, typed} = await game.keysOf(page);
    await check(list(logged) === list(typed),
                `every key typed on the ${name} is in the log once, in order (${logged.length} of ${typed.length})`);
  }
  await check(errors.length === 0, `no errors on the pages (${errors.join('; ')})`);
} finally {
  watcher.stop();
  await browser.close();
  deskPages.close();
  phonePages.close();
  await cluster.stop();
}
tally.end(`, in ${Math.round((Date.now() - started) / 1000)} s`);
