// Attacks on the relay: frames a device should never send, straight to the gateway, and connections straight
// to NATS's port. Each is refused with its reason, and the log stays as it was: a marker given afterwards
// by an honest device takes the very next sequence.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import {after, before, test} from 'node:test';

import {Device, gatewayKeys, nats, OneNode, protocol, roomLog, secret} from './harness.mjs';

const {kCloseCodes} = protocol;
let relay;
let room;
let honest;

before(async () => {
  relay = await OneNode.start();
  room = secret();
  honest = await Device.join(relay.url, room);
  for (const key of [1, 2, 3]) await honest.give(key);
});
after(async () => {
  await honest.close();
  await relay.stop();
});

// Runs the attack, then checks that the log took nothing from it.
async function logUnchangedBy(attack) {
  const before = await relay.streamState();
  await attack();
  const marker = await honest.give(99);
  assert.equal(marker, before.last + 1, 'nothing was ordered between');
  assert.deepEqual(await relay.streamState(), {messages: before.messages + 1, last: marker});
}

// Opens a connection, sends the frames as they are and resolves to how the gateway closed it.
async function closeAfter(frames, {join = false, binary = false} = {}) {
  const device = join ? await Device.join(relay.url, room) : await Device.open(relay.url);
  for (const frame of frames) device.ws.send(frame, {binary});
  return device.closed;
}

test('malformed frames are refused with a clear close reason', {timeout: 30000}, async () => {
  const cases = [
    ['not JSON', ['{"join":'], {}, kCloseCodes.malformed, /^malformed: not JSON$/],
    [
      'a binary frame', [Buffer.from('{"key":1,"id":"a"}')], {binary: true}, kCloseCodes.malformed,
      /text frames only/
    ],
    ['an input before a join', ['{"key":13,"id":"a"}'], {}, kCloseCodes.malformed, /join a room first/],
    [
      'a second join into another room', [JSON.stringify({join: secret(), device: secret(), after: 0})],
      {join: true}, kCloseCodes.malformed, /joined already/
    ],
    [
      'an input in the name of another device', [`{"key":13,"id":"a","dev":"${honest.welcome.device}"}`],
      {join: true}, kCloseCodes.malformed, /exactly "key" and "id"/
    ],
    [
      'a join naming its device id',
      [JSON.stringify({join: room, device: secret(), after: 0, dev: honest.welcome.device})], {},
      kCloseCodes.malformed, /exactly/
    ],
    [
      'a stream listing', ['{"$JS.API.STREAM.LIST":{}}'], {join: true}, kCloseCodes.malformed,
      /neither a join nor an input/
    ],
    ['a stream deletion', ['{"delete":"ROOMS"}'], {join: true}, kCloseCodes.malformed, /neither/],
    ['a room purge', [JSON.stringify({purge: room})], {}, kCloseCodes.malformed, /neither/],
    ['a key that is no byte', ['{"key":1000,"id":"a"}'], {join: true}, kCloseCodes.malformed, /byte/],
    [
      'text that is not UTF-8', [Buffer.from([0x7b, 0xff, 0xfe, 0x7d])], {}, kCloseCodes.malformed,
      /^malformed: not UTF-8$/
    ],
  ];
  for (const [name, frames, how, code, reason] of cases) {
    await logUnchangedBy(async () => {
      const closed = await closeAfter(frames, how);
      assert.equal(closed.code, code, `${name}: ${closed.reason}`);
      assert.match(closed.reason, reason, name);
    });
  }
});

test('a wildcard, a subject or a > in a room code is refused', {timeout: 30000}, async () => {
  for (const code
           of ['*', '>', 'room.*.in', `${room}.>`, `${room}*`, `${room} `, `${room.slice(0, 21)}.`, 'room.>',
               '']) {
    await logUnchangedBy(async () => {
      const closed = await closeAfter([JSON.stringify({join: code, device: secret(), after: 0})]);
      assert.equal(closed.code, kCloseCodes.badRoom, code);
      assert.match(closed.reason, /bad room code/);
    });
  }
});

test('an oversized frame is refused before it is read', {timeout: 30000}, async () => {
  for (const [size, code, reason] of [
           [257, kCloseCodes.tooLarge, /too large: a frame is at most 256 bytes/],
           [65536, kCloseCodes.tooLarge, /too large/], [1 << 20, 1009, /^$/]]) {
    await logUnchangedBy(async () => {
      const frame = `{"key":1,"id":"${'a'.repeat(size - 17)}"}`;
      const closed = await closeAfter([frame], {join: true});
      assert.equal(closed.code, code, `${size} bytes`);
      assert.match(closed.reason, reason);
    });
  }
});

test('a flood is cut at its allowance and never reaches the log', {timeout: 30000}, async () => {
  const flooder = await Device.join(relay.url, room);
  const before = await relay.streamState();
  for (let i = 0; i < 1000; i++) flooder.sendJson({key: i % 256, id: `flood${i}`});
  const closed = await flooder.closed;
  assert.equal(closed.code, kCloseCodes.tooMany);
  assert.match(closed.reason, /too many inputs: at most 20 a second/);
  const marker = await honest.give(98);
  const flood = (await honest.entriesUpTo(marker)).filter(entry => entry.s > before.last && entry.s < marker);
  // The default bucket holds 40 inputs and refills at 20 a second: the flood takes milliseconds.
  assert.ok(flood.length <= 41, `${flood.length} of the flood's inputs were ordered`);
  assert.deepEqual(
      flood.map(entry => entry.b), flood.map((entry, i) => i), 'only its first inputs, in order');
  assert.ok(flood.every(entry => entry.d === flooder.welcome.device));
});

// A raw NATS client: sends the lines after the server's INFO and resolves to all the server said until it
// closed the connection.
function rawNats(port, lines) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    let said = '';
    socket.setEncoding('utf8');
    socket.on('data', text => {
      if (said === '' && text.startsWith('INFO')) socket.write(lines.map(line => `${line}\r\n`).join(''));
      said += text;
    });
    socket.on('close', () => resolve(said));
    socket.on('error', reject);
  });
}

test('NATS takes no connection without the gateway\'s key', {timeout: 30000}, async () => {
  await logUnchangedBy(async () => {
    for (const lines
             of [['CONNECT {"verbose":false}', 'SUB > 1', 'SUB room.*.in 2', 'PUB room.abc.in 1', 'x'],
                 ['CONNECT {"verbose":false,"user":"gateway","pass":"gateway"}', 'SUB _INBOX.> 1'],
                 ['CONNECT {"verbose":false,"auth_token":"secret"}', 'PUB $JS.API.STREAM.DELETE.ROOMS 0', ''],
    ]) {
      const said = await rawNats(relay.natsPort, lines);
      assert.match(said, /-ERR 'Authorization Violation'/, lines[0]);
      assert.doesNotMatch(said, /MSG /);
    }
    const other = gatewayKeys();
    for (const options
             of [{}, {user: 'gateway', pass: 'x'},
                 {authenticator: nats.nkeyAuthenticator(new TextEncoder().encode(other.seed))}]) {
      await assert.rejects(
          nats.connect({servers: relay.natsUrl, reconnect: false, ...options}),
          /AUTHORIZATION_VIOLATION|Authorization Violation/i);
    }
  });
});

test('NATS listens on 127.0.0.1 only', () => {
  const hex = relay.natsPort.toString(16).toUpperCase().padStart(4, '0');
  const listening = (file) => fs.readFileSync(file, 'utf8')
                                  .split('\n')
                                  .slice(1)
                                  .map(line => line.trim().split(/\s+/))
                                  .filter(fields => fields[1]?.endsWith(`:${hex}`) && fields[3] === '0A')
                                  .map(fields => fields[1]);
  assert.deepEqual(listening('/proc/net/tcp'), [`0100007F:${hex}`]);
  assert.deepEqual(listening('/proc/net/tcp6'), []);
});

test(
    'even the gateway\'s own user may not delete, list or read around the stream', {timeout: 30000},
    async () => {
      const nc = await relay.admin();
      const jsm = await nc.jetstreamManager();
      const js = nc.jetstream();
      await logUnchangedBy(async () => {
        const refused = /permission|Permissions Violation|timeout/i;
        await assert.rejects(jsm.streams.delete(protocol.kStream), refused);
        await assert.rejects(jsm.streams.list().next(), refused);
        await assert.rejects(jsm.streams.add({name: 'OTHER', subjects: ['other.>']}), refused);
        await assert.rejects(jsm.streams.deleteMessage(protocol.kStream, 1), refused);
        await assert.rejects(js.publish('other.subject', 'x', {timeout: 2000}), refused);
      });
      // A subscription on the rooms' subjects themselves is refused too.
      const subscription = nc.subscribe('room.*.in');
      await assert.rejects(
          (async () => {
            for await (const message of subscription) assert.fail(`received ${message.subject}`);
          })(),
          /Permissions Violation for Subscription to "room\.\*\.in"/);
      assert.deepEqual((await roomLog(relay.url, room)).slice(0, 3).map(entry => entry.b), [1, 2, 3]);
    });
