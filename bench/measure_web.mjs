// Measures the game's web page in Debian's headless Chromium on 127.0.0.1, beside a bare emscripten page
// (bench/bare_page: a 640 x 350 canvas, -sASYNCIFY, each key awaited on a promise of the keydown event)
// measured in the same run, so that every figure has that floor beside it: the transfer size of the .wasm
// and .js (gzip -9), the time from navigation to the first frame on the canvas (cold loads, each in a
// fresh browser; beside the bare page's also that of the bare page with storage, storage.html, which
// first asks IndexedDB for the site's databases, as a page that shows stored files must), and the CPU
// while the page waits for a key at the setup menu and at the winner's announcement (a one-player game
// after its round), from 10 s after the wait began. CPU is counted three
// ways: the page's main thread (Chromium's TaskDuration), the renderer processes with all their threads
// (compositor, audio, thread pool) and the whole browser (every process of it, the GPU and audio services
// included), the last two from /proc's schedstat of every thread.
// With the page editor.html, the street editor's page: its size, first frame and CPU waiting for a key,
// with its cursor resting and at once after a key, while the cursor blinks (its first 10 s).
// Usage: node bench/measure_web.mjs [runs] [idle seconds] [page]   (bench/measure_web.sh builds and runs it;
// MEASURE_THREADS=1 prints the busiest threads of each measurement too; MEASURE_WEB_DIR and
// MEASURE_BARE_DIR measure the pages of other folders than build/web and build/web-bare)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

import {keepErrorsCheap, launchBrowser, shows} from '../tests/web/browser.js';
import {serve} from '../scripts/serve_web.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageDirectory = process.env.MEASURE_WEB_DIR || path.join(root, 'build', 'web');
const bareDirectory = process.env.MEASURE_BARE_DIR || path.join(root, 'build', 'web-bare');
const runs = Number(process.argv[2] || 3);
const idleSeconds = Number(process.argv[3] || 10);
const pageName = process.argv[4] || 'index.html';
const program = pageName === 'editor.html' ? 'streetedit' : 'game';

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipSize = file => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
const kilobytes = bytes => `${(bytes / 1024).toFixed(0)} KB`;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const wasm = gzipSize(path.join(pageDirectory, `${program}.wasm`));
const js = gzipSize(path.join(pageDirectory, `${program}.js`));
const bare = gzipSize(path.join(bareDirectory, 'bare_page.wasm')) + gzipSize(path.join(bareDirectory, 'bare_page.js'));
console.log(`transfer (gzip -9): ${program}.wasm ${kilobytes(wasm)} + ${program}.js ${kilobytes(js)} = ` +
            `${kilobytes(wasm + js)}; the bare page ${kilobytes(bare)}`);

// The processes of the browser: its own and its descendants', each with its command line.
function browserProcesses(browserPid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // Ended meanwhile.
    }
  }
  const found = new Set([browserPid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents) {
      if (found.has(parent) && !found.has(pid)) {
        found.add(pid);
        grown = true;
      }
    }
  }
  return [...found].map(pid => {
    let commandLine = '';
    try {
      commandLine = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      // Ended meanwhile.
    }
    const type = (commandLine.match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
    return {pid, type, renderer: type === 'renderer'};
  });
}

// Nanoseconds on a CPU of every thread of the processes, by "type pid/tid name" (a thread that ends between two
// samples loses what it ran since the first; Chromium's threads live as long as their process).
function threadTimes(processes) {
  const times = new Map();
  for (const {pid, type} of processes) {
    let threads = [];
    try {
      threads = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of threads) {
      try {
        const name = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
        times.set(`${type} ${pid}/${tid} ${name}`, Number(fs.readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]));
      } catch {
        // Ended meanwhile.
      }
    }
  }
  return times;
}

function nanosecondsSince(before, after) {
  let sum = 0;
  for (const [thread, time] of after) sum += time - (before.get(thread) || 0);
  return sum;
}

// With MEASURE_THREADS=1 in the environment, the busiest threads of each measurement are printed.
function printBusiestThreads(before, after) {
  if (process.env.MEASURE_THREADS !== '1') return;
  const busy = [...after].map(([thread, time]) => [thread, (time - (before.get(thread) || 0)) / 1e7 / idleSeconds]);
  busy.sort((a, b) => b[1] - a[1]);
  console.log(`    busiest threads: ${busy.slice(0, 4).map(([t, p]) => `${t} ${p.toFixed(2)} %`).join(', ')}`);
}

// CPU over idleSeconds as % of a core: the main thread's tasks, the renderers', the whole browser's. It
// begins settleSeconds after the wait began: for some seconds a page just loaded, or just played, still
// compiles its code in the background, collects garbage, and the browser starts and ends processes.
const settleSeconds = 10;
async function cpuOver(browser, session, settle = settleSeconds) {
  await sleep(settle * 1000);
  const taskSeconds = async () =>
    (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const processes = browserProcesses(browser.process().pid);
  const renderers = processes.filter(p => p.renderer);
  const tasksBefore = await taskSeconds();
  const renderersBefore = threadTimes(renderers);
  const allBefore = threadTimes(processes);
  await sleep(idleSeconds * 1000);
  const tasks = (await taskSeconds()) - tasksBefore;
  const rendererNs = nanosecondsSince(renderersBefore, threadTimes(renderers));
  const allAfter = threadTimes(processes);
  const allNs = nanosecondsSince(allBefore, allAfter);
  printBusiestThreads(allBefore, allAfter);
  const percent = seconds => seconds / idleSeconds * 100;
  return {main: percent(tasks), renderer: percent(rendererNs / 1e9), browser: percent(allNs / 1e9)};
}

// Loads the page cold in a fresh browser: its first frame (ms after the navigation's start), the page and
// a CDP session for its metrics.
async function load(browser, url) {
  const [page] = await browser.pages();
  await page.setCacheEnabled(false);
  await page.setViewport({width: 1024, height: 768});
  await keepErrorsCheap(page);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, {timeout: 10000});
  const firstFrame = await page.evaluate(() => Module.firstFrameAt);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  return {page, session, firstFrame};
}

// "Buying ?" and the lucky dip's "Buy Property ?" (as in tests/web/web_game_test.js).
const questions = [[329, 344, 368, 387].map(x => `${x},109=FFFF55`), [266, 298, 329, 372].map(x => `${x},213=FFFF55`)];

// One block, one player, no public tokens: after its round Ann wins, and the game tests for a key again
// and again (each test a wait on the key promise with a timeout, which the page's waitForKey is told).
// False when the game did not come there within a minute.
async function playToTheWinner(page) {
  await page.evaluate(() => {
    const wait = Module.waitForKey;
    Module.waitForKey = timeoutMs => {
      Module.testsForKey = timeoutMs >= 0;
      return wait(timeoutMs);
    };
  });
  await page.keyboard.type('21');
  await page.keyboard.press('Enter');
  await page.keyboard.type('1ann');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Enter');
  for (const deadline = Date.now() + 60000; Date.now() < deadline;) {
    if (await page.evaluate(() => Module.testsForKey === true)) return true;
    for (const question of questions) {
      if (await shows(page, question)) {
        await page.keyboard.type('n');
        await sleep(300);
      }
    }
    await sleep(100);
  }
  return false;
}

// No spare renderer kept ready for a next navigation: its start would count as the page's.
const browserSwitches = ['--disable-features=SpareRendererForSitePerProcess'];

const {server, url} = await serve(pageDirectory);
const {server: bareServer, url: bareUrl} = await serve(bareDirectory);
const firstFrames = [];
const bareFirstFrames = [];
const storageFirstFrames = [];
const cpu = {bare: [], waiting: [], blinking: [], winner: []};
try {
  for (let run = 0; run < runs; ++run) {
    let browser = await launchBrowser(browserSwitches);
    try {
      const {session, firstFrame} = await load(browser, bareUrl);
      bareFirstFrames.push(firstFrame);
      cpu.bare.push(await cpuOver(browser, session));
    } finally {
      await browser.close();
    }
    browser = await launchBrowser(browserSwitches);
    try {
      storageFirstFrames.push((await load(browser, bareUrl + 'storage.html')).firstFrame);
    } finally {
      await browser.close();
    }
    browser = await launchBrowser(browserSwitches);
    try {
      const {page, session, firstFrame} = await load(browser, url + pageName);
      firstFrames.push(firstFrame);
      // The setup menu (or the editor's block prompt) waits for a key.
      cpu.waiting.push(await cpuOver(browser, session));
      if (program !== 'game') {
        // A key the block prompt passes over: the screen is shown again, and the cursor blinks for 10 s.
        await page.keyboard.type('z');
        cpu.blinking.push(await cpuOver(browser, session, 0));
        continue;
      }
      if (await playToTheWinner(page)) {
        cpu.winner.push(await cpuOver(browser, session));
      } else {
        console.log(`run ${run + 1}: the game did not come to the winner's announcement`);
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
  bareServer.close();
}

const list = values => values.map(v => v.toFixed(0)).join(', ');
// Each run loads the floors just before the page, so a run's ratio is measured under the same load of the
// machine; their median holds when the machine's speed drifts between runs.
const times = floors => `${(median(firstFrames) / median(floors)).toFixed(2)} (each run's: median ` +
                        `${median(firstFrames.map((ms, run) => ms / floors[run])).toFixed(2)})`;
console.log(`navigation to the first frame: median ${median(firstFrames).toFixed(0)} ms (${list(firstFrames)}); ` +
            `the bare page ${median(bareFirstFrames).toFixed(0)} ms (${list(bareFirstFrames)}), with storage ` +
            `${median(storageFirstFrames).toFixed(0)} ms (${list(storageFirstFrames)}); ${times(bareFirstFrames)} ` +
            `times the bare page's, ${times(storageFirstFrames)} times the bare page's with storage`);

const floor = median(cpu.bare.map(c => c.renderer));
console.log(`CPU over ${idleSeconds} s, % of a core, median (each run): the main thread's tasks, the renderer ` +
            `with all its threads, the whole browser; the renderer's against the bare page's (${floor.toFixed(2)} %)`);
function report(what, values) {
  if (!values.length) return;
  const figure = key => {
    const figures = values.map(c => c[key]);
    return `${median(figures).toFixed(2)} (${figures.map(v => v.toFixed(2)).join(', ')})`;
  };
  const ratio = floor > 0 ? `${(median(values.map(c => c.renderer)) / floor).toFixed(1)} times the floor` : 'no floor';
  console.log(`  ${what}: main thread ${figure('main')}; renderer ${figure('renderer')}; ` +
              `browser ${figure('browser')}; ${ratio}`);
}
report('the bare page waiting for a key', cpu.bare);
report(`${pageName} waiting for a key`, cpu.waiting);
report(`${pageName} at once after a key the editor passes over, while its cursor blinks`, cpu.blinking);
report(`${pageName} at the winner's announcement`, cpu.winner);
