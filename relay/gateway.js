// Online play's gateway: browsers speak WebSocket to it, never to NATS. It passes a device's inputs to its
// room's subject of the ROOMS stream, stamped with the device's id, and plays the room's log back to the
// device from the sequence it asks for, then live. It keeps no state: any number may run, any one may
// restart, and a device that reconnects asks for the log from the sequence it has.
//   node relay/gateway.js [--nats URL,...] [--listen HOST:PORT] [--replicas N] [--rate N] [--burst N]
// The gateway's NKey seed comes in RELAY_GATEWAY_SEED. Prints "Relay listening on ws://HOST:PORT/" once
// it takes connections.
import {connect, nkeyAuthenticator} from 'nats';
import {WebSocketServer} from 'ws';

import {deviceId, entryOf, isRefusal, kCloseCodes, parseFrame, roomSubject, storedInput} from './protocol.js';
import {ensureStream, kIdleMs, kStream, lastSequence, sweepIdleRooms} from './stream.js';

const kUsage =
    'Usage: node gateway.js [--nats URL,...] [--listen HOST:PORT] [--replicas N] [--rate N] [--burst N]';
// A join is at most 140 bytes, an input 40. Frames up to kMaxRead are read and refused with a reason;
// WebSocket itself closes on longer ones (1009).
const kMaxFrame = 256;
const kMaxRead = 64 * 1024;
const kJoinWithinMs = 10000;
// A device that does not read its log keeps no more than this in the gateway's buffers.
const kMaxBuffered = 4 * 1024 * 1024;
const kSweepEveryMs = 3600 * 1000;
const kStreamAttempts = 60;
const kOpenWithinMs = 10000;
// A pull of the log waits this long for new entries; heartbeats come at half of it, and a log that missed
// kStalledAfter of them (10 s) has stalled.
const kPullMs = 5000;
const kStalledAfter = 4;

function fail(message) {
  console.error(`Relay: ${message}`);
  process.exit(1);
}

function parseOptions(args) {
  const options = {nats: 'nats://127.0.0.1:4222', listen: '127.0.0.1:8001', replicas: 1, rate: 20, burst: 40};
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i].replace(/^--/, '');
    if (!args[i].startsWith('--') || !Object.hasOwn(options, name) || i + 1 >= args.length) {
      console.error(kUsage);
      process.exit(2);
    }
    options[name] = args[i + 1];
  }
  const listen = /^(.+):(\d+)$/.exec(options.listen);
  if (!listen) fail(`--listen takes HOST:PORT, not '${options.listen}'`);
  const numbers = {};
  for (const name of ['replicas', 'rate', 'burst']) {
    numbers[name] = Number(options[name]);
    if (!Number.isInteger(numbers[name]) || numbers[name] < 1) fail(`--${name} takes a whole number from 1`);
  }
  return {servers: options.nats.split(','), host: listen[1], port: Number(listen[2]), ...numbers};
}

// One device's connection: a join first, then inputs; each frame costs a token of a bucket that refills at
// `rate` a second up to `burst`, so a flood is cut before it reaches the log.
function serveDevice(ws, relay) {
  const {js, jsm, options} = relay;
  let room = null;
  let welcomed = null;
  let messages = null;
  let tokens = options.burst;
  let filled = performance.now();

  const close = (code, reason) => {
    if (ws.readyState === ws.OPEN || ws.readyState === ws.CONNECTING) ws.close(code, reason);
  };
  const send = text => {
    if (ws.readyState !== ws.OPEN) return;
    if (ws.bufferedAmount > kMaxBuffered) {
      close(kCloseCodes.tooSlow, 'too slow: the log is not being read');
      return;
    }
    ws.send(text);
  };
  const unavailable = error =>
      close(kCloseCodes.unavailable, `relay unavailable: ${error.message}`.slice(0, 120));
  const joinTimer =
      setTimeout(() => close(kCloseCodes.malformed, 'malformed: no join within 10 s'), kJoinWithinMs);

  // Plays the room's log from after `after` to the device, then live. A log that does not open, or stalls
  // (its consumer lost with a node of the cluster), closes the connection: the device rejoins from the
  // sequence it has, on a fresh consumer.
  const playLog = async after => {
    const opening = setTimeout(() => unavailable(new Error('the log did not open')), kOpenWithinMs);
    const consumer =
        await js.consumers.get(kStream, {filterSubjects: room.subject, opt_start_seq: after + 1});
    if (ws.readyState === ws.OPEN) messages = await consumer.consume({max_messages: 256, expires: kPullMs});
    clearTimeout(opening);
    if (messages === null) return;
    if (ws.readyState !== ws.OPEN) messages.stop();
    watchLog(messages).catch(unavailable);
    for await (const message of messages) {
      const entry = entryOf(message.seq, message.info.timestampNanos, message.data);
      if (entry !== null) send(entry);
    }
  };
  const watchLog = async log => {
    for await (const status of await log.status()) {
      if (status.type === 'heartbeats_missed' && status.data >= kStalledAfter) {
        unavailable(new Error('the log stalled'));
      }
    }
  };

  // The welcome comes first; the acknowledgements wait for it, the entries follow it.
  const join = ({room: code, deviceKey, after}) => {
    clearTimeout(joinTimer);
    room = {subject: roomSubject(code), device: deviceId(code, deviceKey)};
    welcomed = lastSequence(jsm, room.subject).then(last => {
      send(`{"device":"${room.device}","last":${last}}`);
    });
    welcomed.then(() => playLog(after)).catch(unavailable);
  };

  const input = async ({id, stored}) => {
    const {subject, device} = room;
    let ack;
    try {
      ack = await js.publish(subject, storedInput(device, stored), {msgID: `${device}:${id}`});
    } catch (error) {
      unavailable(error);
      return;
    }
    try {
      await welcomed;
    } catch {
      return;
    }
    send(`{"ack":"${id}","seq":${ack.seq}}`);
  };

  ws.on('message', (data, isBinary) => {
    // Frames that came before a close are not read.
    if (ws.readyState !== ws.OPEN) return;
    const now = performance.now();
    tokens = Math.min(options.burst, tokens + ((now - filled) * options.rate) / 1000);
    filled = now;
    if (tokens < 1) {
      close(kCloseCodes.tooMany, `too many inputs: at most ${options.rate} a second`);
      return;
    }
    tokens -= 1;
    if (isBinary) {
      close(kCloseCodes.malformed, 'malformed: text frames only');
      return;
    }
    if (data.length > kMaxFrame) {
      close(kCloseCodes.tooLarge, `too large: a frame is at most ${kMaxFrame} bytes`);
      return;
    }
    let frame;
    try {
      frame = parseFrame(data);
    } catch (error) {
      if (!isRefusal(error)) throw error;
      close(error.code, error.message);
      return;
    }
    if (frame.join && room !== null) {
      close(kCloseCodes.malformed, 'malformed: joined already');
    } else if (frame.join) {
      join(frame.join);
    } else if (room === null) {
      close(kCloseCodes.malformed, 'malformed: join a room first');
    } else {
      input(frame.input);
    }
  });
  ws.on('close', () => {
    clearTimeout(joinTimer);
    messages?.stop();
  });
  ws.on('error', () => {});
}

async function main() {
  const options = parseOptions(process.argv.slice(2));
  const seed = process.env.RELAY_GATEWAY_SEED;
  if (!seed) fail('RELAY_GATEWAY_SEED holds no NKey seed');
  let nc;
  try {
    nc = await connect({
      servers: options.servers,
      authenticator: nkeyAuthenticator(new TextEncoder().encode(seed)),
      name: 'relay-gateway',
      maxReconnectAttempts: -1,
      reconnectTimeWait: 250,
    });
  } catch (error) {
    fail(`cannot reach NATS at ${options.servers.join(', ')}: ${error.message}`);
  }
  const jsm = await nc.jetstreamManager({checkAPI: false});
  // A cluster that has just started elects its leaders first.
  for (let attempt = 1;; attempt++) {
    try {
      await ensureStream(jsm, options.replicas);
      break;
    } catch (error) {
      if (attempt === kStreamAttempts) fail(`cannot make the ${kStream} stream: ${error.message}`);
      await new Promise(resolve => setTimeout(resolve, 250));
    }
  }
  const relay = {js: nc.jetstream(), jsm, options};

  const wss = new WebSocketServer({
    host: options.host,
    port: options.port,
    maxPayload: kMaxRead,
    perMessageDeflate: false,
    skipUTF8Validation: true
  });
  wss.on('connection', ws => serveDevice(ws, relay));
  wss.on('error', error => fail(`cannot listen on ${options.host}:${options.port}: ${error.message}`));
  wss.on('listening', () => {
    const {address, port} = wss.address();
    console.log(`Relay listening on ws://${address}:${port}/`);
  });

  // When the gateway's NATS connection breaks, its devices are closed: each joins again, here or at another
  // gateway, from the sequence it has.
  (async () => {
    for await (const status of nc.status()) {
      if (status.type === 'disconnect') {
        console.log('Relay: NATS lost, reconnecting');
        for (const ws of wss.clients) ws.close(kCloseCodes.unavailable, 'relay unavailable: reconnect');
      } else if (status.type === 'reconnect') {
        console.log(`Relay: NATS back at ${status.data}`);
      }
    }
  })();

  const sweep = () => sweepIdleRooms(jsm, Date.now() - kIdleMs).catch(error => {
    console.error(`Relay: the sweep of idle rooms failed: ${error.message}`);
  });
  sweep();
  setInterval(sweep, kSweepEveryMs).unref();

  let stopping = false;
  const stop = () => {
    if (stopping) return;
    stopping = true;
    for (const ws of wss.clients) ws.close(1001, 'relay stopping');
    wss.close();
    nc.drain().finally(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
  nc.closed().then(error => {
    if (!stopping) fail(`the NATS connection closed${error ? `: ${error.message}` : ''}`);
  });
}

main().catch(error => fail(error.message));
