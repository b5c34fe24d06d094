// One nats-server holding many rooms playing at once: each room has two devices, each device gives a key
// every `interval` ms (as a player at the keyboard), and both see every entry of their room. Measures the
// inputs ordered a second, the latency from a key given to its entry at the other device, the whole-process
// CPU of the nats-server and the gateways beside a bare nats-server with JetStream that runs in the same
// time with no client, and the memory per room (the resident memory of nats-server and of the gateways,
// before the rooms and with them).
//   node bench/relay_rooms.mjs [rooms] [seconds] [interval ms] [gateways]   (default 1000 20 1000 4)
import fs from 'node:fs';

import {freePort, kNatsConfigs, startGateway, startNats} from '../relay/processes.js';
import {Device, OneNode, secret, temporaryDirectory} from '../tests/relay/harness.mjs';

const [rooms, seconds, interval, gatewayCount] =
    [1000, 20, 1000, 4].map((fallback, i) => Number(process.argv[2 + i] || fallback));
// /proc counts CPU in ticks of 1/100 s (USER_HZ) and memory in pages of 4 kB.
const tick = 100;
const pageKb = 4;

function usage(pid) {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
  return {cpu: (Number(fields[11]) + Number(fields[12])) / tick, rssKb: Number(fields[21]) * pageKb};
}

function percentile(sorted, share) {
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

const relay = await OneNode.start();
const bareStore = temporaryDirectory();
const bare = await startNats(kNatsConfigs.oneNode, {
  RELAY_NATS_PORT: String(await freePort()),
  RELAY_STORE: bareStore,
  RELAY_GATEWAY_NKEY: relay.keys.publicKey,
});
const gateways = [relay.gateway];
for (let i = 1; i < gatewayCount; i++) {
  gateways.push(await startGateway(
      ['--nats', relay.natsUrl, '--listen', `127.0.0.1:${await freePort()}`], relay.keys.seed));
}
const pids = {
  nats: relay.nats.process.pid,
  bare: bare.process.pid,
  gateways: gateways.map(g => g.process.pid)
};
const memory = () =>
    ({nats: usage(pids.nats).rssKb, gateways: pids.gateways.reduce((sum, pid) => sum + usage(pid).rssKb, 0)});
try {
  const before = memory();
  const devices = [];
  const joining = performance.now();
  for (let r = 0; r < rooms; r++) {
    const room = secret();
    for (let d = 0; d < 2; d++) devices.push(Device.join(gateways[(2 * r + d) % gateways.length].url, room));
    if (devices.length % 200 === 0) await Promise.all(devices);
  }
  const joined = await Promise.all(devices);
  const withRooms = memory();
  const closes = new Map();
  for (const device of joined) {
    device.closed.then(
        ({code, reason}) => closes.set(`${code} ${reason}`, (closes.get(`${code} ${reason}`) ?? 0) + 1));
  }
  console.error(`joined in ${((performance.now() - joining) / 1000).toFixed(1)} s`);

  const latencies = [];
  // A device has one key in flight at a time: when it was given, by the device's id.
  const given = new Map();
  let received = 0;
  for (const device of joined) {
    device.ws.on('message', data => {
      const entry = JSON.parse(String(data));
      if (!('k' in entry)) return;
      received++;
      if (entry.d !== device.welcome.device) latencies.push(performance.now() - given.get(entry.d));
    });
    // The benchmark's devices keep no frames.
    device.frames = {push() {}};
  }
  const cpuStart = {
    nats: usage(pids.nats).cpu,
    bare: usage(pids.bare).cpu,
    gateways: pids.gateways.map(pid => usage(pid).cpu)
  };
  const started = performance.now();
  let ordered = 0;
  let refused = 0;
  const deadline = started + seconds * 1000;
  await Promise.all(joined.map(async (device, i) => {
    let n = 0;
    // Spread the devices' keys over the interval.
    let next = started + (i * interval) / joined.length;
    while (next < deadline) {
      await new Promise(resolve => setTimeout(resolve, Math.max(0, next - performance.now())));
      if (device.ws.readyState !== device.ws.OPEN) {
        refused++;
        return;
      }
      const id = `r${n++}`;
      given.set(device.welcome.device, performance.now());
      device.ws.send(JSON.stringify({key: n % 256, id}));
      const acknowledged = await new Promise(resolve => {
        const onAck = data => {
          const frame = JSON.parse(String(data));
          if (frame.ack !== id) return;
          device.ws.off('message', onAck);
          ordered++;
          resolve(true);
        };
        device.ws.on('message', onAck);
        device.closed.then(() => resolve(false));
      });
      if (!acknowledged) {
        refused++;
        return;
      }
      next += interval;
    }
  }));
  const elapsed = (performance.now() - started) / 1000;
  const cpu = name => (usage(pids[name]).cpu - cpuStart[name]) / elapsed * 100;
  const gatewaysCpu = pids.gateways.map((pid, i) => (usage(pid).cpu - cpuStart.gateways[i]) / elapsed * 100);
  latencies.sort((a, b) => a - b);
  console.log(
      `${rooms} rooms, ${joined.length} devices on ${gateways.length} gateways, a key every ${interval} ms ` +
      `a device, ${elapsed.toFixed(1)} s`);
  console.log(
      `ordered ${(ordered / elapsed).toFixed(0)} inputs a second, delivered ${
          (received / elapsed).toFixed(0)} ` +
      `entries a second, ${refused} devices cut off`);
  console.log(
      `key to the other device's entry: median ${percentile(latencies, 0.5).toFixed(2)} ms, ` +
      `99 % ${percentile(latencies, 0.99).toFixed(2)} ms`);
  console.log(
      `CPU, % of a core: nats-server ${cpu('nats').toFixed(1)}, bare nats-server ${
          cpu('bare').toFixed(2)}, ` +
      `gateways ${gatewaysCpu.map(value => value.toFixed(1)).join(' + ')}`);
  const perRoom = (after, at) => ((after - at) / rooms).toFixed(1);
  const end = memory();
  console.log(
      `memory: nats-server ${before.nats} kB before the rooms, ${withRooms.nats} kB joined, ${
          end.nats} kB after ` +
      `play (${perRoom(end.nats, before.nats)} kB a room); gateways ${before.gateways} kB, ` +
      `${withRooms.gateways} kB, ${end.gateways} kB (${perRoom(end.gateways, before.gateways)} kB a room); ` +
      `bare nats-server ${usage(pids.bare).rssKb} kB`);
  if (closes.size > 0) console.log('closed during play:', Object.fromEntries(closes));
  await Promise.all(joined.map(device => device.close()));
} finally {
  for (const gateway of gateways.slice(1)) await gateway.stop();
  await bare.stop();
  fs.rmSync(bareStore, {recursive: true, force: true});
  await relay.stop();
}
