// Catching up with a long room log in the browser: two devices of the relay's protocol (no page) play a
// game of two people, Ann and Bo, on three blocks, every key given at once (the gateway's rate lifted), each
// answering "n" to all; then a page of the web build opens the room and plays the log from its start. The
// time from the page's navigation to the end of its "Catching up", and the rounds it replayed (the round of
// the first hash it gives live, less one).
//   node bench/room_catch_up.mjs [DIRECTORY] [keys a device]     (default build/web, 400)
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser} from '../tests/web/browser.js';
import {Device, OneNode, secret} from '../tests/relay/harness.mjs';
import {serveRoomPages} from '../tests/web/room_pages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', 'build', 'web');
const keysEach = Number(process.argv[3] || 400);
const bytes = text => [...text].map(c => (c === '\n' ? 13 : c.charCodeAt(0)));

const relay = await OneNode.start();
await relay.gateway.stop();
await relay.startGateway(['--rate', '100000', '--burst', '100000']);
const pages = await serveRoomPages(built, relay.url);
const browser = await launchBrowser();
try {
  const code = secret();
  const ann = await Device.join(relay.url, code);
  const bo = await Device.join(relay.url, code);
  let last = 0;
  const give = async (device, keys) => {
    for (const key of keys) last = await device.give(key);
  };
  await ann.sendJson({tick: true, id: 'start'});
  await ann.waitFor(frame => frame.ack === 'start');
  await give(ann, bytes('23\n2ann\n'));
  await give(bo, bytes('bo\n'));
  await give(ann, bytes('\n\n'));
  for (let i = 0; i < keysEach; i++) {
    await give(ann, bytes('n'));
    await give(bo, bytes('n'));
  }
  const entries = (await ann.entriesUpTo(last)).length;

  // The page notes, from its first script on, when its "Catching up" ends (ms since its navigation began).
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(() => {
    window.caughtUpAt = null;
    let catchingUp = false;
    const watch = setInterval(() => {
      const status = document.getElementById('room-status');
      if (!status) return;
      if (status.textContent === 'Catching up' && !status.hidden) {
        catchingUp = true;
      } else if (catchingUp) {
        window.caughtUpAt = performance.now();
        clearInterval(watch);
      }
    }, 1);
  });
  await page.goto(`${pages.url}#room=${code}`);
  await page.waitForFunction(() => window.caughtUpAt !== null, {timeout: 120000, polling: 20});
  const caughtUpMs = await page.evaluate(() => window.caughtUpAt);

  // Live now: a few keys more, until the page gives the hash of the round it is in (played at the usual
  // pace, its dice and steps take their time).
  for (let i = 0; i < 10; i++) await give(ann, bytes('n')), await give(bo, bytes('n'));
  const hash = await Promise.race([ann.waitFor(entry => entry.k === 'hash'),
                                   new Promise(resolve => setTimeout(resolve, 60000, null))]);
  if (hash === null) throw new Error('the page gave no hash');
  const rounds = hash.r - 1;
  console.log(`a log of ${entries} entries, ${rounds} rounds: caught up ${caughtUpMs.toFixed(0)} ms after ` +
              `the page's navigation began, ${(rounds / (caughtUpMs / 1000)).toFixed(0)} rounds a second ` +
              '(the page\'s start-up included)');
  await ann.close();
  await bo.close();
} finally {
  await browser.close();
  pages.close();
  await relay.stop();
}
