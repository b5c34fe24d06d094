// Debian's Chromium, headless, driven through puppeteer-core for the page tests and the measurements.
// Never a browser of puppeteer's own: the one on PATH (or CHROMIUM), /usr/bin/chromium by default.
import puppeteer from 'puppeteer-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim() || '/usr/bin/chromium';
  } catch {
    return '/usr/bin/chromium';
  }
}

// A browser with a fresh profile (and so empty storage), removed again by close().
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-test-profile-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// The page's screen as 640 x 350 RGB hex strings, read from canvas#screen.
export async function screenPixel(page, x, y) {
  return page.evaluate((px, py) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(px, py, 1, 1).data;
    return [data[0], data[1], data[2]].map(v => v.toString(16).padStart(2, '0').toUpperCase()).join('');
  }, x, y);
}

// True when every "x,y=RRGGBB" given matches the screen.
export async function shows(page, pixels) {
  return page.evaluate(list => {
    const context = document.getElementById('screen').getContext('2d');
    return list.every(entry => {
      const [at, colour] = entry.split('=');
      const [x, y] = at.split(',').map(Number);
      const d = context.getImageData(x, y, 1, 1).data;
      const hex = [d[0], d[1], d[2]].map(v => v.toString(16).padStart(2, '0').toUpperCase()).join('');
      return hex === colour;
    });
  }, pixels);
}

// Waits until the screen shows the pixels; false after the timeout.
export async function waitFor(page, pixels, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await shows(page, pixels)) return true;
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  return false;
}
