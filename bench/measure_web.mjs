// Measures the game's web page in Debian's headless Chromium on 127.0.0.1: the transfer size of the .wasm
// and .js (gzip -9), the time from navigation to the first frame on the canvas (cold loads, each in a
// fresh browser), and the CPU of the page while the game waits for a key (Chromium's TaskDuration).
// Usage: node bench/measure_web.mjs [runs] [idle seconds] [page]   (bench/measure_web.sh builds and runs it;
// page: index.html, the default, or editor.html, the street editor's)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

import {launchBrowser} from '../tests/web/browser.js';
import {serve} from '../scripts/serve_web.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageDirectory = path.join(root, 'build', 'web');
const runs = Number(process.argv[2] || 5);
const idleSeconds = Number(process.argv[3] || 10);
const pageName = process.argv[4] || 'index.html';
const program = pageName === 'editor.html' ? 'streetedit' : 'game';

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipSize = file => zlib.gzipSync(fs.readFileSync(path.join(pageDirectory, file)), {level: 9}).length;

const wasm = gzipSize(`${program}.wasm`);
const js = gzipSize(`${program}.js`);
console.log(`transfer (gzip -9): ${program}.wasm ${(wasm / 1024).toFixed(0)} KB + ${program}.js ${(js / 1024).toFixed(0)} KB ` +
            `= ${((wasm + js) / 1024).toFixed(0)} KB`);

const {server, url} = await serve(pageDirectory);
const firstFrames = [];
const cpu = [];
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
      const before = await taskSeconds();
      await new Promise(resolve => setTimeout(resolve, idleSeconds * 1000));
      const after = await taskSeconds();
      cpu.push(((after - before) / idleSeconds) * 100);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}

console.log(`navigation to the first frame: median ${median(firstFrames).toFixed(0)} ms ` +
            `(${firstFrames.map(v => v.toFixed(0)).join(', ')})`);
console.log(`CPU of the page waiting for a key over ${idleSeconds} s: median ${median(cpu).toFixed(2)} % of a core ` +
            `(${cpu.map(v => v.toFixed(2)).join(', ')})`);
