import {launchBrowser} from './browser.js';
import {serve} from './serve.js';
const {server, url} = await serve('/work/wt-webedit/build/web');
const browser = await launchBrowser();
for (const [name, ready] of [['editor.html', () => document.getElementById('screen-text').textContent.includes('First Letter')], ['', () => true]]) {
  const page = await browser.newPage();
  await page.goto(url + name);
  await page.waitForFunction(ready);
  await new Promise(r => setTimeout(r, 1000));
  for (let i = 0; i < 2; ++i) {
    const m0 = await page.metrics();
    await new Promise(r => setTimeout(r, 10000));
    const m1 = await page.metrics();
    console.log(name || 'index.html', ((m1.TaskDuration - m0.TaskDuration) / (m1.Timestamp - m0.Timestamp) * 100).toFixed(2), '% of a core');
  }
  await page.close();
}
await browser.close(); server.close();
