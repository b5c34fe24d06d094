// The gateway's forms without a server: what a frame may be, the device id, the entry a device receives.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {protocol} from './harness.mjs';

const {parseFrame, isRefusal, kCloseCodes, deviceId, entryOf, storedInput} = protocol;
const room = 'abcdefghijklmnopqrstuv';
const key = 'ABCDEFGHIJKLMNOPQRSTUV';

function refusal(text) {
  try {
    parseFrame(text);
  } catch (error) {
    assert.ok(isRefusal(error), `${text}: ${error}`);
    return {code: error.code, reason: error.message};
  }
  assert.fail(`${text} was taken`);
}

test('a join and each kind of input are taken in their exact form', () => {
  const cases = [
    [JSON.stringify({join: room, device: key, after: 7}), {join: {room, deviceKey: key, after: 7}}],
    [
      JSON.stringify({join: 'A'.repeat(43), device: key, after: 0}),
      {join: {room: 'A'.repeat(43), deviceKey: key, after: 0}}
    ],
    ['{"key":0,"id":"a"}', {input: {id: 'a', stored: {k: 'key', b: 0}}}],
    [
      '{"id":"AAAAAAAAAAAAAAAAAAAAAA","key":255}',
      {input: {id: 'AAAAAAAAAAAAAAAAAAAAAA', stored: {k: 'key', b: 255}}}
    ],
    ['{"tick":true,"id":"t1"}', {input: {id: 't1', stored: {k: 'tick'}}}],
    [
      '{"hash":"0badf00d","round":3,"id":"h3"}', {input: {id: 'h3', stored: {k: 'hash', r: 3, h: '0badf00d'}}}
    ],
    [
      '{"hash":"ffffffff","round":32767,"id":"h"}',
      {input: {id: 'h', stored: {k: 'hash', r: 32767, h: 'ffffffff'}}}
    ],
    ['{"take":2,"id":"p2"}', {input: {id: 'p2', stored: {k: 'take', p: 2}}}],
  ];
  for (const [text, frame] of cases) assert.deepEqual(parseFrame(text), frame, text);
  assert.deepEqual(parseFrame(Buffer.from('{"tick":true,"id":"b"}')), parseFrame('{"tick":true,"id":"b"}'));
});

test('every other frame is refused with its reason', () => {
  const join = (fields) => JSON.stringify({join: room, device: key, after: 0, ...fields});
  const cases = [
    ['not JSON', '{"key":', kCloseCodes.malformed, /not JSON/],
    ['a string', '"hello"', kCloseCodes.malformed, /not a JSON object/],
    ['an array', '[1,2]', kCloseCodes.malformed, /not a JSON object/],
    ['null', 'null', kCloseCodes.malformed, /not a JSON object/],
    ['neither', '{"list":"ROOMS"}', kCloseCodes.malformed, /neither a join nor an input/],
    ['a stream deletion', '{"$JS.API.STREAM.DELETE.ROOMS":""}', kCloseCodes.malformed, /neither/],
    ['a wildcard room', join({join: '*'}), kCloseCodes.badRoom, /bad room code/],
    ['a full wildcard room', join({join: '>'}), kCloseCodes.badRoom, /bad room code/],
    ['a subject as room', join({join: 'abcdefghijk.*.mnopqrstuv'}), kCloseCodes.badRoom, /bad room code/],
    ['a room with a space', join({join: 'abcdefghijk mnopqrstuvw'}), kCloseCodes.badRoom, /bad room code/],
    ['a short room', join({join: 'abcdefghijklmnopqrstu'}), kCloseCodes.badRoom, /bad room code/],
    ['a long room', join({join: 'a'.repeat(44)}), kCloseCodes.badRoom, /bad room code/],
    ['a number as room', join({join: 12345}), kCloseCodes.badRoom, /bad room code/],
    ['a short device key', join({device: 'short'}), kCloseCodes.malformed, /bad device key/],
    ['a negative after', join({after: -1}), kCloseCodes.malformed, /"after"/],
    ['a fractional after', join({after: 1.5}), kCloseCodes.malformed, /"after"/],
    ['a huge after', join({after: 2 ** 60}), kCloseCodes.malformed, /"after"/],
    ['a join with a device id', join({dev: 'AAAAAAAAAAAAAAAA'}), kCloseCodes.malformed, /exactly/],
    ['a join without after', JSON.stringify({join: room, device: key}), kCloseCodes.malformed, /exactly/],
    [
      'a forged device on an input', '{"key":13,"id":"a","dev":"AAAAAAAAAAAAAAAA"}', kCloseCodes.malformed,
      /exactly/
    ],
    ['an input to another room', '{"key":13,"id":"a","join":"x"}', kCloseCodes.malformed, /exactly/],
    ['an input without id', '{"key":13}', kCloseCodes.malformed, /exactly/],
    ['a key over a byte', '{"key":256,"id":"a"}', kCloseCodes.malformed, /byte/],
    ['a negative key', '{"key":-1,"id":"a"}', kCloseCodes.malformed, /byte/],
    ['a key as text', '{"key":"A","id":"a"}', kCloseCodes.malformed, /byte/],
    ['a fractional key', '{"key":1.5,"id":"a"}', kCloseCodes.malformed, /byte/],
    ['an empty id', '{"key":1,"id":""}', kCloseCodes.malformed, /"id"/],
    ['an id with a dot', '{"key":1,"id":"a.b"}', kCloseCodes.malformed, /"id"/],
    ['a long id', `{"key":1,"id":"${'a'.repeat(23)}"}`, kCloseCodes.malformed, /"id"/],
    ['a tick that is not true', '{"tick":1,"id":"a"}', kCloseCodes.malformed, /a tick is exactly/],
    ['a tick with a key', '{"tick":true,"key":1,"id":"a"}', kCloseCodes.malformed, /exactly/],
    ['a tick without id', '{"tick":true}', kCloseCodes.malformed, /a tick is exactly/],
    ['a hash in capitals', '{"hash":"0BADF00D","round":1,"id":"a"}', kCloseCodes.malformed, /hexadecimal/],
    ['a short hash', '{"hash":"badf00d","round":1,"id":"a"}', kCloseCodes.malformed, /hexadecimal/],
    ['a hash as a number', '{"hash":12345678,"round":1,"id":"a"}', kCloseCodes.malformed, /hexadecimal/],
    ['a hash of round 0', '{"hash":"0badf00d","round":0,"id":"a"}', kCloseCodes.malformed, /"round"/],
    [
      'a hash past the last round', '{"hash":"0badf00d","round":32768,"id":"a"}', kCloseCodes.malformed,
      /"round"/
    ],
    ['a hash without round', '{"hash":"0badf00d","id":"a"}', kCloseCodes.malformed, /exactly/],
    [
      'a hash for another device', '{"hash":"0badf00d","round":1,"id":"a","d":"x"}', kCloseCodes.malformed,
      /exactly/
    ],
    ['a take of player 0', '{"take":0,"id":"a"}', kCloseCodes.malformed, /a player, 1 to 6/],
    ['a take of player 7', '{"take":7,"id":"a"}', kCloseCodes.malformed, /a player, 1 to 6/],
    ['a take of a name', '{"take":"Bo","id":"a"}', kCloseCodes.malformed, /a player, 1 to 6/],
    ['a take for another device', '{"take":1,"id":"a","d":"x"}', kCloseCodes.malformed, /exactly/],
    ['not UTF-8', Buffer.from([0x7b, 0xc3, 0x28, 0x7d]), kCloseCodes.malformed, /not UTF-8/],
  ];
  for (const [name, text, code, reason] of cases) {
    const got = refusal(text);
    assert.equal(got.code, code, name);
    assert.match(got.reason, reason, name);
    assert.ok(Buffer.byteLength(got.reason) <= 123, `${name}: a close reason fits a close frame`);
  }
});

test('a device id is the same for one key in one room and differs otherwise', () => {
  const id = deviceId(room, key);
  assert.match(id, /^[A-Za-z0-9_-]{16}$/);
  assert.equal(deviceId(room, key), id);
  assert.notEqual(deviceId(room, 'BBCDEFGHIJKLMNOPQRSTUV'), id);
  assert.notEqual(deviceId('bbcdefghijklmnopqrstuv', key), id);
});

test('a stored input comes back as the entry of the log, with the sequence and the time in ms', () => {
  const device = deviceId(room, key);
  const time = 1767225600123456789;
  const cases = [
    [{k: 'key', b: 13}, `{"s":42,"d":"${device}","t":1767225600123,"k":"key","b":13}`],
    [{k: 'tick'}, `{"s":42,"d":"${device}","t":1767225600123,"k":"tick"}`],
    [
      {k: 'hash', r: 3, h: '0badf00d'},
      `{"s":42,"d":"${device}","t":1767225600123,"k":"hash","r":3,"h":"0badf00d"}`
    ],
    [{k: 'take', p: 6}, `{"s":42,"d":"${device}","t":1767225600123,"k":"take","p":6}`],
  ];
  for (const [stored, entry] of cases) assert.equal(entryOf(42, time, storedInput(device, stored)), entry);
  for (const stored
           of ['', '{', 'null', '{"d":"short","k":"key","b":1}', `{"d":"${device}","k":"key","b":300}`,
               `{"d":"${device}","k":"key","b":1,"more":1}`, `{"d":"${device}","k":"tock"}`,
               `{"d":"${device}","k":"hash","r":0,"h":"0badf00d"}`, `{"d":"${device}","k":"tick","b":1}`,
               `{"d":"${device}","k":"take","p":7}`]) {
    assert.equal(entryOf(1, 0, stored), null, stored);
  }
});
