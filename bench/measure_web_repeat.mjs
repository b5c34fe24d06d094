// The game's page on a repeat visit, in Debian's headless Chromium on 127.0.0.1: the time from navigation
// to the first frame on the canvas at a first visit (fresh browser, empty caches), and at the next visit
// in the same browser, served by the page's service worker; and, for comparison, a next visit that
// bypasses the service worker (the browser's HTTP cache alone; the local server asks it to revalidate).
// Usage: node bench/measure_web_repeat.mjs [runs]   (bench/measure_web_repeat.sh builds and runs it)
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {keepErrorsCheap, launchBrowser} from '../tests/web/browser.js';
import {serve} from '../scripts/serve_web.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const runs = Number(process.argv[2] || 5);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrame(browser, url, {bypassWorker = false} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await keepErrorsCheap(page);
  if (bypassWorker) await (await page.createCDPSession()).send('Network.setBypassServiceWorker', {bypass: true});
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, {timeout: 10000});
  const at = await page.evaluate(() => Module.firstFrameAt);
  // The first visit ends once the service worker keeps the page's files.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.close();
  return at;
}

const {server, url} = await serve(path.join(root, 'build', 'web'));
const figures = {first: [], kept: [], httpCache: []};
try {
  for (let run = 0; run < runs; ++run) {
    const browser = await launchBrowser();
    try {
      figures.first.push(await firstFrame(browser, url));
      figures.kept.push(await firstFrame(browser, url));
      figures.httpCache.push(await firstFrame(browser, url, {bypassWorker: true}));
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
const report = (what, values) => console.log(`navigation to the first frame, ${what}: median ` +
  `${median(values).toFixed(0)} ms (${values.map(v => v.toFixed(0)).join(', ')})`);
report('first visit', figures.first);
report('repeat visit, from the service worker', figures.kept);
report('repeat visit, bypassing the service worker', figures.httpCache);
