// The QR code of a room's link in the "Online" dialog (qr_code.js): for rooms of the shortest and the
// longest codes, at whole and fractional device pixel ratios, the canvas holds exactly the library's
// modules (level M) of the link the field shows, in a quiet zone of 4 modules, each module whole device
// pixels of pure black or white; as shown (a screenshot) it is the same and crisp in the light and the dark
// colour scheme; it is an image with its accessible name, inside the dialog, which stays inside a phone of
// 360 px with its buttons of 44 px. A page alone never fetches the library; a library that does not load
// leaves the dialog working without the canvas, and the next opening asks for it again.
// The relay is a stand-in for the page's WebSocket that welcomes the device and orders its inputs.
// Usage: node web_qr_test.js [DIRECTORY] (default: build/web of the repository).
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {checks, devices, launchBrowser, screens, waitFor, waitUntil} from './browser.js';
import {serve} from '../../scripts/serve_web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDirectory = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'web'));
const qrcode = createRequire(import.meta.url)(path.join(pageDirectory, 'qrcode-generator.js'));

const tally = checks('web_qr');
const check = tally.check;

const kLibrary = 'qrcode-generator.js';
const kQuiet = 4;
const kName = 'QR code of the room\'s link';
const letters = length => Array.from({length}, (_, i) => 'aZ09_-'[i % 6]).join('');

// The code's modules as the library makes them, the quiet zone around: rows of '1' (dark) and '0'.
function expectedModules(link) {
  const code = qrcode(0, 'M');
  code.addData(link);
  code.make();
  const count = code.getModuleCount();
  const side = count + 2 * kQuiet;
  return Array.from({length: side}, (_, y) => Array.from({length: side}, (_, x) => {
    const [row, column] = [y - kQuiet, x - kQuiet];
    return row >= 0 && row < count && column >= 0 && column < count && code.isDark(row, column) ? '1' : '0';
  }).join(''));
}

// The page's WebSocket replaced by a relay that welcomes the device and orders every key and tick at once.
function standInRelay(device) {
  let sequence = 0;
  window.WebSocket = class extends EventTarget {
    constructor() {
      super();
      setTimeout(() => this.dispatchEvent(new Event('open')));
    }
    send(text) {
      const input = JSON.parse(text);
      const answers = [];
      if ('join' in input) {
        answers.push({device, last: 0});
      } else {
        sequence += 1;
        answers.push({ack: input.id, seq: sequence});
        if ('key' in input) answers.push({s: sequence, d: device, t: Date.now(), k: 'key', b: input.key});
        if ('tick' in input) answers.push({s: sequence, d: device, t: Date.now(), k: 'tick'});
      }
      for (const answer of answers) {
        setTimeout(() => this.dispatchEvent(new MessageEvent('message', {data: JSON.stringify(answer)})));
      }
    }
    close() {}
  };
}

// A page of a fresh browser context with the stand-in relay; refused names the page's files answered 404.
// requested collects the page's files asked for, warnings its console's warnings.
async function openPage(viewport, hash, refused = []) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  tally.page = page;
  page.requested = [];
  page.warnings = [];
  page.on('pageerror', error => errors.push(error.message));
  page.on('console', message => message.type() === 'warn' && page.warnings.push(message.text()));
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', request => {
    const name = path.basename(new URL(request.url()).pathname);
    page.requested.push(name);
    if (name === 'relay.json') {
      request.respond({status: 200, contentType: 'application/json', body: '{"url":"ws://127.0.0.1:9/"}'});
    } else if (refused.includes(name)) {
      request.respond({status: 404, contentType: 'text/plain', body: 'Not found'});
    } else {
      request.continue();
    }
  });
  await page.evaluateOnNewDocument(standInRelay, 'abcdefghijklmnop');
  await page.setViewport(viewport);
  await page.goto(`${url}${hash}`);
  await waitFor(page, screens.frame);
  return page;
}

async function openDialog(page) {
  await (page.viewport().hasTouch ? page.tap('#online-open') : page.click('#online-open'));
  return page.waitForSelector('#online[open]', {timeout: 10000}).then(() => true, () => false);
}

// The canvas's own pixels read as side x side modules: '1' or '0' at each module's centre, and the count of
// modules whose pixels are not all that one colour, pure black or pure white.
const canvasModules = (page, side) => page.$eval('#online-qr', (canvas, modules) => {
  const scale = canvas.width / modules;
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const colourAt = (x, y) => {
    const at = 4 * (y * canvas.width + x);
    const [r, g, b] = [data[at], data[at + 1], data[at + 2]];
    return r === 0 && g === 0 && b === 0 ? '1' : r === 255 && g === 255 && b === 255 ? '0' : '?';
  };
  const rows = [];
  const uneven = [];
  for (let y = 0; y < modules; ++y) {
    let row = '';
    for (let x = 0; x < modules; ++x) {
      const centre = colourAt(Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * scale));
      row += centre;
      for (let py = Math.floor(y * scale); py < Math.floor((y + 1) * scale); ++py) {
        for (let px = Math.floor(x * scale); px < Math.floor((x + 1) * scale); ++px) {
          if (colourAt(px, py) !== centre || centre === '?') uneven.push(`${x},${y}`);
        }
      }
    }
    rows.push(row);
  }
  return {rows, uneven: [...new Set(uneven)].length};
}, side);

// The canvas as the page shows it (a screenshot of it) read as modules: '1' for a dark module's centre, '0'
// for a light one, '?' for a centre neither nearly black nor nearly white; and the count of its pixels
// that are neither (smoothed), but for the screenshot's outer 2 pixels, which may take in the dialog.
async function shownModules(page, side) {
  const picture = await (await page.$('#online-qr')).screenshot({encoding: 'base64'});
  return page.evaluate(async (png, modules) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const rows = [];
    for (let y = 0; y < modules; ++y) {
      let row = '';
      for (let x = 0; x < modules; ++x) {
        const at = 4 * (Math.floor(((y + 0.5) * image.height) / modules) * image.width +
                        Math.floor(((x + 0.5) * image.width) / modules));
        const level = Math.max(data[at], data[at + 1], data[at + 2]);
        const low = Math.min(data[at], data[at + 1], data[at + 2]);
        row += level < 16 ? '1' : low > 239 ? '0' : '?';
      }
      rows.push(row);
    }
    let grey = 0;
    for (let y = 2; y < image.height - 2; ++y) {
      for (let x = 2; x < image.width - 2; ++x) {
        const at = 4 * (y * image.width + x);
        const level = Math.max(data[at], data[at + 1], data[at + 2]);
        if (level >= 16 && Math.min(data[at], data[at + 1], data[at + 2]) <= 239) grey += 1;
      }
    }
    return {rows, grey};
  }, picture, side);
}

// What is wrong with the dialog's layout on this viewport: outside the window (so wider than 360 px on a
// phone of 360), a shown button under 44 px or outside it, the canvas outside it, anything wider inside.
const layoutFaults = page => page.evaluate(() => {
  const dialog = document.getElementById('online');
  const box = dialog.getBoundingClientRect();
  const faults = [];
  if (box.left < 0 || box.right > innerWidth) faults.push(`the dialog at ${box.left}..${box.right}`);
  if (dialog.scrollWidth > dialog.clientWidth + 1) faults.push(`${dialog.scrollWidth} px wide inside`);
  for (const element of dialog.querySelectorAll('button, canvas')) {
    if (element.offsetParent === null) continue;
    const part = element.getBoundingClientRect();
    const label = element.id || element.textContent;
    if (element.localName === 'button' && (part.width < 44 || part.height < 44)) {
      faults.push(`${label} is ${part.width} x ${part.height}`);
    }
    if (part.left < box.left || part.right > box.right + 0.5) faults.push(`${label} is outside the dialog`);
  }
  return faults.join('; ');
});

const errors = [];
const {server, url} = await serve(pageDirectory);
const browser = await launchBrowser();
try {
  const cases = [
    {what: 'a 22-letter room on a phone 360 px wide at 3 device pixels a CSS pixel', code: letters(22),
     viewport: devices.smallPhone},
    {what: 'a 43-letter room on a phone 360 px wide at 2.625', code: letters(43),
     viewport: {...devices.smallPhone, deviceScaleFactor: 2.625}},
    {what: 'a 43-letter room on a desktop at 1', code: letters(43), viewport: {width: 1024, height: 768}},
  ];
  for (const {what, code, viewport} of cases) {
    const page = await openPage(viewport, `#room=${code}`);
    await check(await openDialog(page), `${what}: the dialog opens`);
    const shown = await page.waitForSelector('#online-qr', {visible: true, timeout: 10000})
                      .then(() => true, () => false);
    const link = await page.$eval('#online-link', input => input.value);
    await check(shown && link === `${url}#room=${code}`,
                `${what}: the QR code is shown beside the link ${link}`);

    const expected = expectedModules(link);
    const side = expected.length;
    const size = await page.$eval('#online-qr', canvas => ({
      width: canvas.width, height: canvas.height, cssWidth: canvas.getBoundingClientRect().width,
      cssHeight: canvas.getBoundingClientRect().height, ratio: devicePixelRatio}));
    await check(size.width === size.height && size.width % side === 0 && size.cssWidth === size.cssHeight &&
                Math.abs(size.cssWidth * size.ratio - size.width) < 0.1 && size.cssWidth <= 200,
                `${what}: ${side} modules a side, ${size.width / side} device pixels each, shown at ` +
                `${size.cssWidth} CSS px (${JSON.stringify(size)})`);
    const drawn = await canvasModules(page, side);
    await check(drawn.rows.join('\n') === expected.join('\n') && drawn.uneven === 0,
                `${what}: the canvas holds the library's modules of the link, quiet zone included, each of ` +
                `pure black or white (${drawn.uneven} uneven modules)`);
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      const seen = await shownModules(page, side);
      await check(seen.rows.join('\n') === expected.join('\n') && seen.grey === 0,
                  `${what}: shown in the ${scheme} colour scheme, black on white as drawn, crisp ` +
                  `(${seen.grey} grey pixels)`);
    }
    const named = await page.accessibility.snapshot({root: await page.$('#online-qr')});
    await check(named && named.role === 'image' && named.name === kName,
                `${what}: the canvas is an image named "${named && named.name}" (${named && named.role})`);
    const faults = await layoutFaults(page);
    await check(faults === '', `${what}: the dialog fits, its buttons finger-sized ${faults}`);

    await page.browserContext().close();
  }

  // Alone: the room's part hidden, the library never fetched.
  const alone = await openPage(devices.smallPhone, '');
  const aloneOpened = await openDialog(alone);
  await check(aloneOpened && await alone.$eval('#online-qr', canvas => canvas.offsetParent === null) &&
              !alone.requested.includes(kLibrary),
              `a page alone shows no QR code and never fetches ${kLibrary} (${alone.requested.join(' ')})`);
  await alone.browserContext().close();

  // The library answered 404: the dialog without the canvas, its link, "Copy link" and "Close" working; the
  // next opening asks for the library again.
  const code = letters(22);
  const refused = await openPage(devices.smallPhone, `#room=${code}`, [kLibrary]);
  const asked = () => refused.requested.filter(name => name === kLibrary).length;
  const libraryWarnings = () => refused.warnings.filter(text => text.includes(kLibrary));
  const warnings = () => libraryWarnings().length;
  await check(await openDialog(refused), 'without the library: the dialog opens');
  await waitUntil(() => warnings() === 1);
  await check(asked() === 1 && warnings() === 1 && await refused.$eval('#online-qr', canvas => canvas.hidden),
              `without the library: the canvas stays hidden ("${libraryWarnings()[0]}")`);
  const faults = await layoutFaults(refused);
  const shownLink = await refused.$eval('#online-link', input => input.value);
  await check(shownLink === `${url}#room=${code}` && faults === '',
              `without the library: the link is shown and the dialog fits ${faults}`);
  await refused.tap('#online-copy');
  await waitUntil(() => refused.$eval('#online-status', status => /link/.test(status.textContent)));
  const said = await refused.$eval('#online-status', status => status.textContent);
  await refused.tap('#online-close');
  await check(/link/.test(said) && await refused.$eval('#online', dialog => !dialog.open),
              `without the library: "Copy link" answers ("${said}") and "Close" closes the dialog`);
  await openDialog(refused);
  await check(await waitUntil(() => warnings() === 2) && asked() === 2 &&
              await refused.$eval('#online-qr', canvas => canvas.hidden),
              'without the library: the dialog opened again asks for it again and stays without the canvas');
  await refused.browserContext().close();

  await check(errors.length === 0, `no errors on the pages (${errors.join('; ')})`);
} finally {
  await browser.close();
  server.close();
}

tally.end();
