// The relay's tests' fixtures: a real nats-server (one node or three) on free ports with its store in a
// temporary directory, gateways in front of it, devices that speak the gateway's protocol, and a look at
// the stream through the gateway's own NATS user. Every wait is for a condition: a line of a process's
// output, a frame, a close.
import crypto from 'node:crypto';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';

const relayDirectory = new URL('../../relay/', import.meta.url).pathname;
const require = createRequire(path.join(relayDirectory, 'package.json'));
export const WebSocket = require('ws');
export const nats = require('nats');
export const {freePort, gatewayKeys, kNatsConfigs, startGateway, startNats} =
    await import(path.join(relayDirectory, 'processes.js'));
export const protocol = await import(path.join(relayDirectory, 'protocol.js'));
export const stream = await import(path.join(relayDirectory, 'stream.js'));

// A new secret of 128 random bits in the form a room code or a device key takes.
export function secret() { return crypto.randomBytes(16).toString('base64url'); }

export function temporaryDirectory() { return fs.mkdtempSync(path.join(os.tmpdir(), 'relay-test-')); }

// One nats-server and a gateway in front of it; restartable, the store kept.
export class OneNode {
  static async start() {
    const node = new OneNode();
    node.keys = gatewayKeys();
    node.store = temporaryDirectory();
    node.natsPort = await freePort();
    node.gatewayPort = await freePort();
    await node.startNats();
    await node.startGateway();
    return node;
  }

  get natsUrl() { return `nats://127.0.0.1:${this.natsPort}`; }

  async startNats() {
    this.nats = await startNats(kNatsConfigs.oneNode, {
      RELAY_NATS_PORT: String(this.natsPort),
      RELAY_STORE: this.store,
      RELAY_GATEWAY_NKEY: this.keys.publicKey,
    });
  }

  async startGateway(extra = []) {
    this.gateway = await startGateway(
        ['--nats', this.natsUrl, '--listen', `127.0.0.1:${this.gatewayPort}`, ...extra], this.keys.seed);
    this.url = this.gateway.url;
  }

  // The gateway's own NATS connection, to look at the stream as it is.
  async admin() {
    this.adminConnection ??= await nats.connect({
      servers: this.natsUrl,
      authenticator: nats.nkeyAuthenticator(new TextEncoder().encode(this.keys.seed)),
    });
    return this.adminConnection;
  }

  async streamState() {
    const jsm = await (await this.admin()).jetstreamManager();
    const {state} = await jsm.streams.info(protocol.kStream);
    return {messages: state.messages, last: state.last_seq};
  }

  async stop() {
    await this.adminConnection?.close();
    await this.gateway?.stop();
    await this.nats?.stop();
    fs.rmSync(this.store, {recursive: true, force: true});
  }
}

// Three nats-servers of nats/cluster.conf routed to each other, each with its own gateway, the stream
// replicated on all three.
export class Cluster {
  static async start() {
    const cluster = new Cluster();
    cluster.keys = gatewayKeys();
    cluster.routePassword = secret();
    cluster.nodes = [];
    for (const name of ['a', 'b', 'c']) {
      cluster.nodes.push({
        name,
        store: temporaryDirectory(),
        natsPort: await freePort(),
        routePort: await freePort(),
        gatewayPort: await freePort()
      });
    }
    await Promise.all(cluster.nodes.map(node => cluster.startNats(node)));
    await Promise.all(cluster.nodes.map(node => cluster.startGateway(node)));
    return cluster;
  }

  async startNats(node) {
    const routes = this.nodes.filter(other => other !== node)
                       .map(other => `nats-route://route:${this.routePassword}@127.0.0.1:${other.routePort}`);
    node.nats = await startNats(
        kNatsConfigs.cluster, {
          RELAY_NODE: node.name,
          RELAY_NATS_PORT: String(node.natsPort),
          RELAY_STORE: node.store,
          RELAY_GATEWAY_NKEY: this.keys.publicKey,
          RELAY_ROUTE_HOST: '127.0.0.1',
          RELAY_ROUTE_PORT: String(node.routePort),
          RELAY_ROUTE_PASSWORD: this.routePassword,
        },
        ['--routes', routes.join(',')]);
  }

  async startGateway(node) {
    node.gateway = await startGateway(
        [
          '--nats', `nats://127.0.0.1:${node.natsPort}`, '--listen', `127.0.0.1:${node.gatewayPort}`,
          '--replicas', '3'
        ],
        this.keys.seed);
    node.url = node.gateway.url;
  }

  async admin(node) {
    return nats.connect({
      servers: `nats://127.0.0.1:${node.natsPort}`,
      authenticator: nats.nkeyAuthenticator(new TextEncoder().encode(this.keys.seed)),
    });
  }

  // The ROOMS stream's place in the cluster as the node sees it: its leader's name and the other replicas,
  // each current or not.
  async streamCluster(node) {
    const admin = await this.admin(node);
    try {
      return (await (await admin.jetstreamManager()).streams.info(protocol.kStream)).cluster;
    } finally {
      await admin.close();
    }
  }

  async stop() {
    for (const node of this.nodes) {
      await node.gateway?.stop();
      await node.nats?.stop();
      fs.rmSync(node.store, {recursive: true, force: true});
    }
  }
}

// A device: a WebSocket to a gateway, every frame it received, and waits for the frames or the close.
export class Device {
  static open(url) {
    const device = new Device();
    device.ws = new WebSocket(url);
    device.frames = [];
    device.waiters = new Set();
    device.closed = new Promise(resolve => {
      device.ws.on('close', (code, reason) => {
        device.closeInfo = {code, reason: String(reason)};
        device.notify();
        resolve(device.closeInfo);
      });
    });
    device.ws.on('error', () => {});
    device.ws.on('message', data => {
      device.frames.push(JSON.parse(String(data)));
      device.notify();
    });
    return new Promise((resolve, reject) => {
      device.ws.once('open', () => resolve(device));
      device.ws.once('error', reject);
    });
  }

  // Opens a device and joins the room; resolves once the gateway welcomed it.
  static async join(url, room, key = secret(), after = 0) {
    const device = await Device.open(url);
    device.room = room;
    device.key = key;
    device.sendJson({join: room, device: key, after});
    device.welcome = await device.waitFor(frame => 'device' in frame);
    return device;
  }

  notify() {
    for (const waiter of this.waiters) waiter();
  }

  sendJson(value) { this.ws.send(JSON.stringify(value)); }

  get entries() { return this.frames.filter(frame => 'k' in frame); }

  // The first frame that matches, waiting for it; rejects when the connection closes before.
  waitFor(matches) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const frame = this.frames.find(matches);
        if (frame !== undefined) {
          this.waiters.delete(check);
          resolve(frame);
        } else if (this.closeInfo) {
          this.waiters.delete(check);
          reject(new Error(`closed ${this.closeInfo.code} "${this.closeInfo.reason}" before the frame came`));
        }
      };
      this.waiters.add(check);
      check();
    });
  }

  // Gives a key and waits for its acknowledgement; resolves to the sequence the relay gave it.
  async give(key, id = secret().slice(0, 12)) {
    this.sendJson({key, id});
    const ack = await this.waitFor(frame => frame.ack === id);
    return ack.seq;
  }

  // Waits until the entries reach the sequence; resolves to the entries.
  async entriesUpTo(seq) {
    await this.waitFor(frame => 'k' in frame && frame.s >= seq);
    return this.entries;
  }

  close() {
    this.ws.close();
    return this.closed;
  }
}

// The whole log of a room as a device that joins now from the start sees it, and the device that read it.
export async function roomLog(url, room) {
  const reader = await Device.join(url, room);
  const entries = reader.welcome.last === 0 ? [] : await reader.entriesUpTo(reader.welcome.last);
  await reader.close();
  return entries;
}

// What a device does when the relay closes its connection: join again from the sequence it has. Reads the
// room's log after `after` up to `upTo` (the welcome's last when 0), joining at most `attempts` times.
export async function catchUp(url, room, key, after, upTo = 0, attempts = 5) {
  const entries = [];
  for (let attempt = 1;; attempt++) {
    const from = entries.at(-1)?.s ?? after;
    let device;
    try {
      device = await Device.join(url, room, key, from);
      const last = upTo || device.welcome.last;
      if (last > from) await device.entriesUpTo(last);
      entries.push(...device.entries.filter(entry => entry.s <= last));
      await device.close();
      return entries;
    } catch (error) {
      entries.push(...(device?.entries ?? []));
      if (attempt === attempts) throw error;
    }
  }
}

// Gives the keys, each under its id, joining again and giving it again when the relay closes the
// connection before the acknowledgement (the relay orders it once); at most `attempts` joins a key.
export async function giveSurely(url, room, key, keys, attempts = 5) {
  let device = null;
  const sequences = [];
  for (const [i, value] of keys.entries()) {
    for (let attempt = 1;; attempt++) {
      try {
        device ??= await Device.join(url, room, key, 0);
        sequences.push(await device.give(value, `${value}-${i}`));
        break;
      } catch (error) {
        device = null;
        if (attempt === attempts) throw error;
      }
    }
  }
  await device?.close();
  return sequences;
}
