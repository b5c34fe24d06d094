// Kills in the middle of a game: a gateway, then the nats-server (its store kept). A device that rejoins from
// the last sequence it has gets exactly the inputs it missed, nothing lost or repeated.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {Device, freePort, OneNode, protocol, roomLog, secret, startGateway} from './harness.mjs';

let relay;
let second;
before(async () => {
  relay = await OneNode.start();
  // Gateways keep no state: a second one in front of the same NATS serves the same rooms.
  second = await startGateway(
      ['--nats', relay.natsUrl, '--listen', `127.0.0.1:${await freePort()}`], relay.keys.seed);
});
after(async () => {
  await second.stop();
  await relay.stop();
});

async function give(device, keys) {
  let last = 0;
  for (const key of keys) last = await device.give(key);
  return last;
}

function keysOf(entries) { return entries.map(entry => entry.b); }

test('a gateway killed and restarted: the device gets exactly what it missed', {timeout: 60000}, async () => {
  const room = secret();
  const watcher = await Device.join(relay.url, room);
  const player = await Device.join(second.url, room);
  const beforeKill = await give(player, [1, 2, 3, 4, 5]);
  const seen = await watcher.entriesUpTo(beforeKill);
  await relay.gateway.stop('SIGKILL');
  assert.equal((await watcher.closed).code, 1006, 'the connection broke');
  const whileDown = await give(player, [6, 7, 8]);
  await relay.startGateway();
  const back = await Device.join(relay.url, room, watcher.key, seen.at(-1).s);
  assert.equal(back.welcome.device, watcher.welcome.device);
  assert.equal(back.welcome.last, whileDown);
  const missed = await back.entriesUpTo(whileDown);
  assert.deepEqual(keysOf(missed), [6, 7, 8]);
  const live = await give(player, [9]);
  const all = [...seen, ...await back.entriesUpTo(live)];
  assert.deepEqual(keysOf(all), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(all, await roomLog(relay.url, room), 'the same log as a device that reads it whole');
  await Promise.all([back.close(), player.close()]);
});

test(
    'the nats-server killed and restarted: the log kept, the device gets what it missed', {timeout: 60000},
    async () => {
      const room = secret();
      const watcher = await Device.join(relay.url, room);
      const player = await Device.join(second.url, room);
      const acknowledged = await give(player, [11, 12, 13]);
      const seen = await watcher.entriesUpTo(acknowledged);

      const lost = [relay.gateway.mark(), second.mark()];
      await relay.nats.stop('SIGKILL');
      for (const device of [watcher, player]) {
        const closed = await device.closed;
        assert.equal(closed.code, protocol.kCloseCodes.unavailable);
        assert.match(closed.reason, /relay unavailable/);
      }
      await relay.gateway.waitFor(/NATS lost/, lost[0]);
      const back = [relay.gateway.mark(), second.mark()];
      await relay.startNats();
      await Promise.all([relay.gateway.waitFor(/NATS back/, back[0]), second.waitFor(/NATS back/, back[1])]);

      const rejoined = await Device.join(second.url, room, player.key, acknowledged);
      assert.equal(rejoined.welcome.last, acknowledged, 'every acknowledged input was kept');
      const later = await give(rejoined, [14, 15]);
      const watching = await Device.join(relay.url, room, watcher.key, seen.at(-1).s);
      assert.deepEqual(keysOf(await watching.entriesUpTo(later)), [14, 15]);
      assert.deepEqual(keysOf(await roomLog(relay.url, room)), [11, 12, 13, 14, 15]);
      await Promise.all([rejoined.close(), watching.close()]);
    });
