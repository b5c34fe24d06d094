// Rooms for the browser tests and the benchmarks: a copy of the built page served with a relay.json beside
// it that names a gateway, the pages of a room's devices, their screens, and a watcher of the room's log
// that speaks the gateway's protocol as a device that only reads.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {protocol, secret, WebSocket} from '../relay/harness.mjs';
import {serve} from '../../scripts/serve_web.mjs';

// Serves a copy of the built page at url with relay.json naming relayUrl; useRelay(url) names another
// gateway for the pages loaded from then on; close() stops serving and removes the copy.
export async function serveRoomPages(built, relayUrl) {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'room-page-'));
  fs.cpSync(built, directory, {recursive: true});
  const useRelay = gateway =>
    fs.writeFileSync(path.join(directory, 'relay.json'), `${JSON.stringify({url: gateway})}\n`);
  useRelay(relayUrl);
  const {server, url} = await serve(directory);
  return {
    url,
    useRelay,
    close: () => {
      server.closeAllConnections();
      server.close();
      fs.rmSync(directory, {recursive: true, force: true});
    },
  };
}

// A page of the room in a browser context of its own (its own storage, so its own device key); the
// page's errors are added to errors. From its first script on, in every load, the page notes the codes
// with which its WebSockets closed and their reasons (closesOf, closeReasonsOf).
export async function openRoomPage(browser, url, code, viewport, errors = []) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => errors.push(error.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    const Opened = window.WebSocket;
    window.relayCloses = [];
    window.WebSocket = class extends Opened {
      constructor(...args) {
        super(...args);
        this.addEventListener('close', event => window.relayCloses.push({code: event.code, reason: event.reason}));
      }
    };
  });
  await page.goto(`${url}#room=${code}`);
  return page;
}

// The codes of the page's WebSocket closes since its last load, and their reasons.
export const closesOf = page => page.evaluate(() => window.relayCloses.map(closed => closed.code));
export const closeReasonsOf = page => page.evaluate(() => window.relayCloses.map(closed => closed.reason));

// The page's device id in the room: the relay's hash of the code and the device key the page keeps.
export async function pageDevice(page, code) {
  const key = await page.evaluate(room => localStorage.getItem(`propertygame-room-key-${room}`), code);
  return key ? protocol.deviceId(code, key) : '';
}

// The screen's pixels, hashed.
export const screenHash = page => page.evaluate(async () => {
  const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
  const digest = await crypto.subtle.digest('SHA-256', data);
  return Array.from(new Uint8Array(digest), byte => byte.toString(16).padStart(2, '0')).join('');
});

export const sameScreens = async (a, b) => (await screenHash(a)) === (await screenHash(b));

// What the screen in words says in the message panel.
export const messageWords = page => page.$eval('#question-words .words-message', p => p.textContent).catch(() => '');

// Every entry of a room's log, read as it comes by a device that gives nothing: it joins again after the
// last entry it has whenever the gateway closes it (closes holds the codes).
export class LogWatcher {
  constructor(url, code) {
    this.url = url;
    this.code = code;
    this.key = secret();
    this.entries = [];
    this.closes = [];
    this.stopped = false;
    this.connect();
  }

  connect() {
    const ws = new WebSocket(this.url);
    this.ws = ws;
    ws.on('open', () => ws.send(JSON.stringify({join: this.code, device: this.key, after: this.last()})));
    ws.on('message', data => {
      const frame = JSON.parse(String(data));
      if ('k' in frame && frame.s > this.last()) this.entries.push(frame);
    });
    ws.on('error', () => {});
    ws.on('close', code => {
      this.closes.push(code);
      if (!this.stopped) this.retry = setTimeout(() => this.connect(), 250);
    });
  }

  last() { return this.entries.at(-1)?.s ?? 0; }

  // The entries of a device, of a kind.
  of(device, kind) { return this.entries.filter(entry => entry.d === device && entry.k === kind); }

  // The rounds whose hash the device gave, in the log's order.
  roundsHashed(device) { return this.of(device, 'hash').map(entry => entry.r); }

  stop() {
    this.stopped = true;
    clearTimeout(this.retry);
    this.ws.terminate();
  }
}
