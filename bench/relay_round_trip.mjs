// The relay's own round trip: a device gives a key and waits for its entry to come back through the gateway,
// JetStream and the room's consumer, one at a time; beside it the same through JetStream alone (a publish
// and an ordered consumer in this process, no gateway). A real nats-server and gateway on 127.0.0.1.
//   node bench/relay_round_trip.mjs [inputs]       (default 2000)
import {Device, nats, OneNode, protocol, secret} from '../tests/relay/harness.mjs';

const count = Number(process.argv[2] || 2000);

function summary(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))].toFixed(3);
  console.log(
      `${name}: ${times.length} round trips, median ${at(0.5)} ms, 90 % ${at(0.9)} ms, 99 % ${
          at(0.99)} ms, ` +
      `max ${sorted.at(-1).toFixed(3)} ms`);
}

const relay = await OneNode.start();
try {
  // Past the gateway's rate limit a device is cut off, so the benchmark's devices take turns: 20 inputs each.
  const room = secret();
  const throughGateway = [];
  let device = null;
  let lastSeen = 0;
  for (let i = 0; i < count; i++) {
    if (i % 20 === 0) {
      await device?.close();
      device = await Device.join(relay.url, room, secret(), lastSeen);
    }
    const start = performance.now();
    device.sendJson({key: i % 256, id: `b${i}`});
    // The room has no other device: its next entry is this input.
    const entry = await device.waitFor(frame => 'k' in frame && frame.s > lastSeen);
    throughGateway.push(performance.now() - start);
    lastSeen = entry.s;
  }
  await device.close();

  const nc = await relay.admin();
  const js = nc.jetstream();
  const subject = protocol.roomSubject(secret());
  const consumer = await js.consumers.get(protocol.kStream, {filterSubjects: subject});
  const messages = await consumer.consume();
  const iterator = messages[Symbol.asyncIterator]();
  const bare = [];
  for (let i = 0; i < count; i++) {
    const start = performance.now();
    await js.publish(subject, protocol.storedInput('AAAAAAAAAAAAAAAA', {k: 'key', b: i % 256}));
    await iterator.next();
    bare.push(performance.now() - start);
  }
  messages.stop();
  summary('Through the gateway (WebSocket, JetStream, the room\'s consumer, back)', throughGateway);
  summary('JetStream alone (publish, acknowledgement, ordered consumer)', bare);
} finally {
  await relay.stop();
}
