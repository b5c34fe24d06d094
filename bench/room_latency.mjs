// A key on one device to the other device's screen, in a room: two pages of the web build in headless
// Chromium, a real nats-server and gateway on 127.0.0.1. The desktop types a digit and Backspace in turn at
// the setup's "Number of blocks"; each time, from the key's press to the next frame on the canvas of the
// other page and of the desktop's own (both clocks are the machine's). Beside it in the same run, the
// relay's own round trip for a bare input: a device of the relay's protocol gives a tick and waits for its
// entry, as many times.
//   node bench/room_latency.mjs [DIRECTORY] [keys]     (default build/web, 200 keys)
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser, screens, waitFor} from '../tests/web/browser.js';
import {Device, OneNode, secret} from '../tests/relay/harness.mjs';
import {serveRoomPages} from '../tests/web/room_pages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = process.argv[2] || path.join(here, '..', 'build', 'web');
const count = Number(process.argv[3] || 200);
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

const relay = await OneNode.start();
const {url, close} = await serveRoomPages(built, relay.url);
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
  // Each page counts the frames it shows, with the time of the last.
  const watchFrames = page => page.evaluate(() => {
    const show = Module.showPixels;
    window.frames = 0;
    Module.showPixels = (...pixels) => {
      window.lastFrameAt = Date.now();
      window.frames += 1;
      show(...pixels);
    };
  });
  await watchFrames(desk);
  await watchFrames(other);
  const framesOf = page => page.evaluate(() => window.frames);
  const nextFrame = (page, seen) =>
    page.waitForFunction(before => window.frames > before, {polling: 'raf', timeout: 10000}, seen)
        .then(() => page.evaluate(() => window.lastFrameAt));
  await desk.keyboard.type('2');
  await pause(1000);
  const own = [];
  const others = [];
  for (let i = 0; i < count; i++) {
    const [deskBefore, otherBefore] = [await framesOf(desk), await framesOf(other)];
    const pressed = Date.now();
    await desk.keyboard.press(i % 2 === 0 ? '1' : 'Backspace');
    const [ownAt, otherAt] = await Promise.all([nextFrame(desk, deskBefore), nextFrame(other, otherBefore)]);
    own.push(ownAt - pressed);
    others.push(otherAt - pressed);
    await pause(100);  // under the gateway's 20 inputs a second
  }

  const bare = [];
  const device = await Device.join(relay.url, secret());
  for (let i = 0; i < count; i++) {
    const id = `t${i}`;
    const given = process.hrtime.bigint();
    device.sendJson({tick: true, id});
    await device.waitFor(() => device.entries.length > i);
    bare.push(Number(process.hrtime.bigint() - given) / 1e6);
    await pause(50);
  }
  await device.close();

  const figures = times => {
    const sorted = [...times].sort((a, b) => a - b);
    const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
    const ms = value => (Number.isInteger(value) ? String(value) : value.toFixed(2));
    return `median ${ms(at(0.5))} ms, 99 % ${ms(at(0.99))} ms, max ${ms(sorted.at(-1))} ms`;
  };
  console.log(`${count} keys; key to the other device's screen: ${figures(others)}`);
  console.log(`${' '.repeat(String(count).length + 6)}key to its own device's screen:  ${figures(own)}`);
  console.log(`${' '.repeat(String(count).length + 6)}the relay's round trip, bare:    ${figures(bare)}`);
} finally {
  await browser.close();
  close();
  await relay.stop();
}
