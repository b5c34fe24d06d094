// A key on one device to the other device's screen, in a room: two pages of the web build in headless
// Chromium, a real nats-server and gateway on 127.0.0.1. The desktop types a digit and Backspace in turn at
// the setup's "Number of blocks"; each time, from the key's press to the other page's next frame on its
// canvas (both clocks are the machine's).
//   node bench/room_latency.mjs [DIRECTORY] [keys]     (default build/web, 40 keys)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser, screens, waitFor} from '../tests/web/browser.js';
import {OneNode, secret} from '../tests/relay/harness.mjs';
import {serve} from '../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', 'build', 'web');
const count = Number(process.argv[3] || 40);
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

const relay = await OneNode.start();
const pages = fs.mkdtempSync(path.join(os.tmpdir(), 'room-latency-page-'));
fs.cpSync(built, pages, {recursive: true});
fs.writeFileSync(path.join(pages, 'relay.json'), `${JSON.stringify({url: relay.url})}\n`);
const {server, url} = await serve(pages);
const browser = await launchBrowser();
try {
  const code = secret();
  const open = async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport({width: 1024, height: 768});
    await page.goto(`${url}#room=${code}`);
    if (!(await waitFor(page, screens.frame))) throw new Error('the page did not start');
    return page;
  };
  const desk = await open();
  const other = await open();
  await other.evaluate(() => {
    const show = Module.showPixels;
    window.frames = 0;
    Module.showPixels = (...pixels) => {
      window.lastFrameAt = Date.now();
      window.frames += 1;
      show(...pixels);
    };
  });
  await desk.keyboard.type('2');
  await pause(1000);
  const times = [];
  for (let i = 0; i < count; i++) {
    const before = await other.evaluate(() => window.frames);
    const pressed = Date.now();
    await desk.keyboard.press(i % 2 === 0 ? '1' : 'Backspace');
    await other.waitForFunction(seen => window.frames > seen, {polling: 'raf', timeout: 10000}, before);
    times.push(await other.evaluate(() => window.lastFrameAt) - pressed);
    await pause(100);  // under the gateway's 20 inputs a second
  }
  const sorted = [...times].sort((a, b) => a - b);
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  console.log(`key to the other device's screen: ${times.length} keys, median ${at(0.5)} ms, 90 % ${at(0.9)} ms, ` +
              `max ${sorted.at(-1)} ms`);
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
  await relay.stop();
  fs.rmSync(pages, {recursive: true, force: true});
}
