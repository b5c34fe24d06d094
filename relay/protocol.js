// What a device may say to the gateway and what the gateway says back: the forms it checks, the device id
// it derives, and the entries of a room's log. Pure functions; gateway.js does the talking.
import crypto from 'node:crypto';

export const kStream = 'ROOMS';
export const kSubjects = 'room.*.in';

// A room code and a device key are secrets of at least 128 random bits in URL-safe letters (22 letters of
// the 64 give 132 bits). Nothing else may reach a subject: no '.', '*', '>' or space can pass.
const kSecret = /^[A-Za-z0-9_-]{22,43}$/;
// An input's id, chosen by the device, unique for it in its room within the relay's duplicate window.
const kInputId = /^[A-Za-z0-9_-]{1,22}$/;

export const kCloseCodes = {
  malformed: 4400,
  badRoom: 4401,
  tooLarge: 4413,
  tooMany: 4429,
  tooSlow: 4430,
  unavailable: 4503,
};

export function roomSubject(room) { return `room.${room}.in`; }

// The device id stamped on the device's inputs: a hash of the room and the device's secret key, so the same
// key gives the same id in a room after every reconnection, and nobody without the key can give that id.
export function deviceId(room, deviceKey) {
  return crypto.createHash('sha256').update(`${room}\n${deviceKey}`).digest('base64url').slice(0, 16);
}

class Refusal extends Error {
  constructor(code, reason) {
    super(reason);
    this.code = code;
  }
}

function malformed(reason) { return new Refusal(kCloseCodes.malformed, `malformed: ${reason}`); }

function hasExactly(object, fields) {
  const keys = Object.keys(object);
  return keys.length === fields.length && fields.every(field => Object.hasOwn(object, field));
}

function isSequence(value) { return Number.isSafeInteger(value) && value >= 0; }

function isByte(value) { return Number.isInteger(value) && value >= 0 && value <= 255; }

function isRound(value) { return Number.isInteger(value) && value >= 1 && value <= 32767; }

function isHash(value) { return typeof value === 'string' && /^[0-9a-f]{8}$/.test(value); }

function isPlayer(value) { return Number.isInteger(value) && value >= 1 && value <= 6; }

function inputId(message) {
  if (typeof message.id !== 'string' || !kInputId.test(message.id)) {
    throw malformed('"id" is 1 to 22 letters A-Z a-z 0-9 _ -');
  }
  return message.id;
}

const utf8 = new TextDecoder('utf-8', {fatal: true});

// Parses one text frame (its bytes, or its text) into {join: {room, deviceKey, after}} or
// {input: {id, stored}}, stored being what the log keeps of a key, a tick, a hash or a take without its
// device; or
// throws a Refusal whose code and message are the close code and reason.
export function parseFrame(data) {
  let text = data;
  if (typeof data !== 'string') {
    try {
      text = utf8.decode(data);
    } catch {
      throw malformed('not UTF-8');
    }
  }
  let message;
  try {
    message = JSON.parse(text);
  } catch {
    throw malformed('not JSON');
  }
  if (message === null || typeof message !== 'object' || Array.isArray(message)) {
    throw malformed('not a JSON object');
  }
  if (Object.hasOwn(message, 'join')) {
    if (!hasExactly(message, ['join', 'device', 'after'])) {
      throw malformed('a join has exactly "join", "device" and "after"');
    }
    if (typeof message.join !== 'string' || !kSecret.test(message.join)) {
      throw new Refusal(kCloseCodes.badRoom, 'bad room code: 22 to 43 letters A-Z a-z 0-9 _ -');
    }
    if (typeof message.device !== 'string' || !kSecret.test(message.device)) {
      throw malformed('bad device key: 22 to 43 letters A-Z a-z 0-9 _ -');
    }
    if (!isSequence(message.after)) throw malformed('"after" is a sequence number, 0 or more');
    return {join: {room: message.join, deviceKey: message.device, after: message.after}};
  }
  if (Object.hasOwn(message, 'key')) {
    if (!hasExactly(message, ['key', 'id'])) throw malformed('a key has exactly "key" and "id"');
    if (!isByte(message.key)) throw malformed('"key" is a byte, 0 to 255');
    return {input: {id: inputId(message), stored: {k: 'key', b: message.key}}};
  }
  if (Object.hasOwn(message, 'tick')) {
    if (!hasExactly(message, ['tick', 'id']) || message.tick !== true) {
      throw malformed('a tick is exactly {"tick":true,"id":ID}');
    }
    return {input: {id: inputId(message), stored: {k: 'tick'}}};
  }
  if (Object.hasOwn(message, 'hash')) {
    if (!hasExactly(message, ['hash', 'round', 'id'])) {
      throw malformed('a hash has exactly "hash", "round" and "id"');
    }
    if (!isHash(message.hash)) throw malformed('"hash" is 8 lowercase hexadecimal digits');
    if (!isRound(message.round)) throw malformed('"round" is a round, 1 to 32767');
    return {input: {id: inputId(message), stored: {k: 'hash', r: message.round, h: message.hash}}};
  }
  if (Object.hasOwn(message, 'take')) {
    if (!hasExactly(message, ['take', 'id'])) throw malformed('a take has exactly "take" and "id"');
    if (!isPlayer(message.take)) throw malformed('"take" is a player, 1 to 6');
    return {input: {id: inputId(message), stored: {k: 'take', p: message.take}}};
  }
  throw malformed('neither a join nor an input');
}

export function isRefusal(error) { return error instanceof Refusal; }

// What the relay stores for an input: the device that gave it, the kind, and the key's byte or the round's
// hash, members in the order of the entry.
export function storedInput(device, stored) {
  switch (stored.k) {
    case 'key':
      return `{"d":"${device}","k":"key","b":${stored.b}}`;
    case 'tick':
      return `{"d":"${device}","k":"tick"}`;
    case 'hash':
      return `{"d":"${device}","k":"hash","r":${stored.r},"h":"${stored.h}"}`;
    case 'take':
      return `{"d":"${device}","k":"take","p":${stored.p}}`;
  }
  throw new Error(`no kind of input ${stored.k}`);
}

function isStored(stored) {
  if (stored === null || typeof stored !== 'object' || typeof stored.d !== 'string' ||
      !/^[A-Za-z0-9_-]{16}$/.test(stored.d)) {
    return false;
  }
  switch (stored.k) {
    case 'key':
      return hasExactly(stored, ['d', 'k', 'b']) && isByte(stored.b);
    case 'tick':
      return hasExactly(stored, ['d', 'k']);
    case 'hash':
      return hasExactly(stored, ['d', 'k', 'r', 'h']) && isRound(stored.r) && isHash(stored.h);
    case 'take':
      return hasExactly(stored, ['d', 'k', 'p']) && isPlayer(stored.p);
  }
  return false;
}

// A stored input back as the entry a device receives (src/online/log_entry.h):
//   {"s":SEQ,"d":"DEV","t":MS,"k":"key","b":BYTE}, {"s":SEQ,"d":"DEV","t":MS,"k":"tick"},
//   {"s":SEQ,"d":"DEV","t":MS,"k":"hash","r":ROUND,"h":"HASH"}, {"s":SEQ,"d":"DEV","t":MS,"k":"take","p":P}
// with the stream's sequence and the relay's time of ordering in milliseconds; null for a stored message
// that is not an input (never written by a gateway).
export function entryOf(seq, timeNanos, data) {
  let stored;
  try {
    stored = JSON.parse(data);
  } catch {
    return null;
  }
  if (!isStored(stored)) return null;
  const rest = storedInput(stored.d, stored).slice(`{"d":"${stored.d}",`.length);
  return `{"s":${seq},"d":"${stored.d}","t":${Math.floor(timeNanos / 1e6)},${rest}`;
}
