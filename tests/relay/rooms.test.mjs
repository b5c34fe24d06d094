// Rooms through a real gateway and nats-server: one ordered log for every device of a room, stamped with
// each device's id; nothing crosses between rooms; a resent input is ordered once; idle rooms are swept.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {Device, nats, OneNode, protocol, roomLog, secret, stream} from './harness.mjs';

let relay;
before(async () => {
  relay = await OneNode.start();
});
after(() => relay.stop());

test('two devices of a room see the same ordered log with their stamps', {timeout: 30000}, async () => {
  const room = secret();
  const [alice, bob] = [await Device.join(relay.url, room), await Device.join(relay.url, room)];
  assert.equal(alice.welcome.last, 0);
  assert.notEqual(alice.welcome.device, bob.welcome.device);
  // Both give keys at once: the relay orders them, one log for both.
  const given = await Promise.all([65, 66, 67].flatMap(key => [alice.give(key), bob.give(key + 32)]));
  const last = Math.max(...given);
  const [seenByAlice, seenByBob] = [await alice.entriesUpTo(last), await bob.entriesUpTo(last)];
  assert.deepEqual(seenByAlice, seenByBob);
  assert.equal(seenByAlice.length, 6);
  assert.deepEqual(seenByAlice.map(entry => entry.s), [...given].sort((a, b) => a - b));
  const jsm = await (await relay.admin()).jetstreamManager();
  for (const entry of seenByAlice) {
    assert.equal(entry.d, entry.b < 97 ? alice.welcome.device : bob.welcome.device);
    const stored = await jsm.streams.getMessage(protocol.kStream, {seq: entry.s});
    assert.equal(entry.t, stored.time.getTime(), 'the time at which the relay ordered it, in ms');
  }
  assert.ok(seenByAlice.every((entry, i) => i === 0 || entry.t >= seenByAlice[i - 1].t), 'times in order');
  assert.deepEqual(Object.keys(seenByAlice[0]), ['s', 'd', 't', 'k', 'b']);

  // A device that joins later, or rejoins from the sequence it has, gets the same log.
  assert.deepEqual(await roomLog(relay.url, room), seenByAlice);
  const again = await Device.join(relay.url, room, alice.key, seenByAlice[2].s);
  assert.equal(again.welcome.device, alice.welcome.device, 'the same key is the same device');
  assert.equal(again.welcome.last, last);
  assert.deepEqual(await again.entriesUpTo(last), seenByAlice.slice(3));
  await Promise.all([alice.close(), bob.close(), again.close()]);
});

test(
    'a device of another room or with a wrong code sees nothing and changes nothing', {timeout: 30000},
    async () => {
      const room = secret();
      const other = await Device.join(relay.url, secret());
      const wrong = await Device.join(relay.url, room.slice(0, -1) + (room.endsWith('A') ? 'B' : 'A'));
      const player = await Device.join(relay.url, room);
      for (const key of [49, 50, 51]) await player.give(key);
      await wrong.give(88);
      await other.give(89);
      // Each device's own input comes back after anything of its room ordered before it.
      await other.entriesUpTo(other.frames.find(frame => 'ack' in frame).seq);
      await wrong.entriesUpTo(wrong.frames.find(frame => 'ack' in frame).seq);
      assert.deepEqual(other.entries.map(entry => entry.b), [89]);
      assert.deepEqual(wrong.entries.map(entry => entry.b), [88]);
      assert.deepEqual((await roomLog(relay.url, room)).map(entry => entry.b), [49, 50, 51]);
      await Promise.all([other.close(), wrong.close(), player.close()]);
    });

test('ticks and round hashes are ordered with the keys', {timeout: 30000}, async () => {
  const room = secret();
  const device = await Device.join(relay.url, room);
  const frames = [{key: 13, id: 'k'}, {tick: true, id: 't'}, {hash: '0badf00d', round: 1, id: 'h'}];
  for (const frame of frames) device.sendJson(frame);
  const acks = await Promise.all(frames.map(frame => device.waitFor(ack => ack.ack === frame.id)));
  const entries = await device.entriesUpTo(Math.max(...acks.map(ack => ack.seq)));
  const d = device.welcome.device;
  assert.deepEqual(
      entries.map(({s, t, ...rest}) => rest),
      [{d, k: 'key', b: 13}, {d, k: 'tick'}, {d, k: 'hash', r: 1, h: '0badf00d'}]);
  assert.deepEqual(entries.map(entry => entry.s), acks.map(ack => ack.seq));
  await device.close();
});

test('an input given again with its id is ordered once', {timeout: 30000}, async () => {
  const room = secret();
  const device = await Device.join(relay.url, room);
  const first = await device.give(13, 'input-1');
  await device.close();
  // A device that lost its connection before the acknowledgement gives the input again after rejoining.
  const rejoined = await Device.join(relay.url, room, device.key, first);
  assert.equal(await rejoined.give(13, 'input-1'), first);
  const second = await rejoined.give(27, 'input-2');
  assert.deepEqual((await rejoined.entriesUpTo(second)).map(entry => entry.b), [27]);
  await rejoined.close();
  // Another device's input of the same id is its own.
  const stranger = await Device.join(relay.url, room);
  assert.ok(await stranger.give(13, 'input-1') > second);
  await stranger.close();
  assert.deepEqual((await roomLog(relay.url, room)).map(entry => entry.b), [13, 27, 13]);
});

test(
    'the sweep purges the rooms idle since the cut and keeps the others whole', {timeout: 30000},
    async () => {
      const [idle, busy] = [secret(), secret()];
      const idleDevice = await Device.join(relay.url, idle);
      for (const key of [1, 2]) await idleDevice.give(key);
      const jsm = await (await relay.admin()).jetstreamManager();
      const lastIdle =
          await jsm.streams.getMessage(protocol.kStream, {last_by_subj: protocol.roomSubject(idle)});
      const busyDevice = await Device.join(relay.url, busy);
      const busyFirst = await busyDevice.give(3);
      const firstBusy = await jsm.streams.getMessage(protocol.kStream, {seq: busyFirst});
      assert.ok(firstBusy.time.getTime() > lastIdle.time.getTime(), 'the busy room\'s input is the later');
      const purged = await stream.sweepIdleRooms(jsm, lastIdle.time.getTime() + 1);
      assert.ok(purged.includes(protocol.roomSubject(idle)));
      assert.ok(!purged.includes(protocol.roomSubject(busy)));
      assert.deepEqual(await roomLog(relay.url, idle), []);
      assert.deepEqual((await roomLog(relay.url, busy)).map(entry => entry.b), [3]);
      await Promise.all([idleDevice.close(), busyDevice.close()]);
    });

test('the stream\'s limits: no input expires by age, a full room refuses new ones', async () => {
  const jsm = await (await relay.admin()).jetstreamManager();
  const {config} = await jsm.streams.info(protocol.kStream);
  assert.deepEqual(config.subjects, ['room.*.in']);
  assert.equal(config.max_age, 0, 'no input expires by itself');
  assert.equal(stream.kIdleMs, 30 * 24 * 3600 * 1000);
  assert.equal(config.discard, nats.DiscardPolicy.New);
  assert.equal(config.discard_new_per_subject, true);
  assert.equal(config.max_msgs_per_subject, stream.kMaxInputsPerRoom);
  assert.equal(config.deny_delete, true);
  assert.equal(config.max_msg_size, 256);
});
