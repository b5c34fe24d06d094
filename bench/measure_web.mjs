// Measures the game's web page in Debian's headless Chromium on 127.0.0.1: the transfer size of the .wasm
// and .js (gzip -9), the time from navigation to the first frame on the canvas (cold loads, each in a
// fresh browser), and the CPU of the page (Chromium's TaskDuration) while the game waits for a key at the
// setup menu and while it polls for one at the winner's announcement (a one-player game after its round).
// With the page editor.html, the street editor's page: its size, first frame and CPU waiting for a key.
// Usage: node bench/measure_web.mjs [runs] [idle seconds] [page]   (bench/measure_web.sh builds and runs it)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

import {launchBrowser, shows} from '../tests/web/browser.js';
import {serve} from '../scripts/serve_web.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageDirectory = path.join(root, 'build', 'web');
const runs = Number(process.argv[2] || 3);
const idleSeconds = Number(process.argv[3] || 10);
const pageName = process.argv[4] || 'index.html';
const program = pageName === 'editor.html' ? 'streetedit' : 'game';

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipSize = file => zlib.gzipSync(fs.readFileSync(path.join(pageDirectory, file)), {level: 9}).length;

const wasm = gzipSize(`${program}.wasm`);
const js = gzipSize(`${program}.js`);
console.log(`transfer (gzip -9): ${program}.wasm ${(wasm / 1024).toFixed(0)} KB + ${program}.js ` +
            `${(js / 1024).toFixed(0)} KB ` +
            `= ${((wasm + js) / 1024).toFixed(0)} KB`);

const {server, url} = await serve(pageDirectory);
const firstFrames = [];
const cpu = [];
const cpuWinner = [];
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
// "Buying ?" and the lucky dip's "Buy Property ?" (as in tests/web/web_game_test.js).
const questions = [[329, 344, 368, 387].map(x => `${x},109=FFFF55`), [266, 298, 329, 372].map(x => `${x},213=FFFF55`)];
try {
  for (let run = 0; run < runs; ++run) {
    const browser = await launchBrowser();
    try {
      const page = await browser.newPage();
      await page.setCacheEnabled(false);
      await page.setViewport({width: 1024, height: 768});
      await page.goto(url + pageName);
      await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, {timeout: 10000});
      // performance.now() counts from the navigation's start.
      firstFrames.push(await page.evaluate(() => Module.firstFrameAt));

      // The setup menu (or the editor's block prompt) waits for a key.
      const session = await page.createCDPSession();
      await session.send('Performance.enable');
      const taskSeconds = async () =>
        (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
      const cpuOver = async () => {
        const before = await taskSeconds();
        await sleep(idleSeconds * 1000);
        return ((await taskSeconds()) - before) / idleSeconds * 100;
      };
      cpu.push(await cpuOver());
      if (program !== 'game') continue;

      // One block, one player, no public tokens: after its round Ann wins, and the game polls for a key.
      await page.keyboard.type('21');
      await page.keyboard.press('Enter');
      await page.keyboard.type('1ann');
      for (let i = 0; i < 3; ++i) await page.keyboard.press('Enter');
      for (let i = 0; i < 100; ++i) {
        for (const question of questions) {
          if (await shows(page, question)) {
            await page.keyboard.type('n');
            await sleep(300);
          }
        }
        await sleep(100);
      }
      cpuWinner.push(await cpuOver());
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}

console.log(`navigation to the first frame: median ${median(firstFrames).toFixed(0)} ms ` +
            `(${firstFrames.map(v => v.toFixed(0)).join(', ')})`);
const report = (what, values) => console.log(`CPU of the page ${what} over ${idleSeconds} s: median ` +
  `${median(values).toFixed(2)} % of a core (${values.map(v => v.toFixed(2)).join(', ')})`);
report('waiting for a key', cpu);
if (cpuWinner.length) report("polling for a key at the winner's announcement", cpuWinner);
