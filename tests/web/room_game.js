// A game of two devices in a room, as the room tests play it: a desktop that sets the game up and plays
// the computer player "[max", a phone that plays Bo by taps. It keeps every key typed on each device, the
// bytes the room's log must hold, and reads the rounds from the hashes the devices give to the log.
import {messageWords, openRoomPage, pageDevice} from './room_pages.js';
import {devices, screens, tapKey, waitFor, waitUntil} from './browser.js';

const byteOf = key => (key === 'Enter' ? 13 : key.charCodeAt(0));

export class RoomGame {
  // watcher: the room's LogWatcher.
  constructor(desk, phone, code, watcher) {
    Object.assign(this, {desk, phone, code, watcher});
    this.typed = new Map([[desk, []], [phone, []]]);
  }

  // Opens the desktop's page (from deskUrl) and the phone's (from phoneUrl) in the room; resolves to the
  // game and whether both show the first frame.
  static async open(browser, deskUrl, phoneUrl, code, watcher, errors) {
    const desk = await openRoomPage(browser, deskUrl, code, {width: 1024, height: 768}, errors);
    const phone = await openRoomPage(browser, phoneUrl, code, devices.portrait, errors);
    const shown = await waitFor(desk, screens.frame) && await waitFor(phone, screens.frame);
    return {game: new RoomGame(desk, phone, code, watcher), shown};
  }

  async type(page, text) {
    await page.keyboard.type(text);
    this.typed.get(page).push(...[...text].map(byteOf));
  }

  async press(page, key) {
    await page.keyboard.press(key);
    this.typed.get(page).push(byteOf(key));
  }

  async tap(page, key) {
    await tapKey(page, key);
    this.typed.get(page).push(byteOf(key));
  }

  // A game of one block: the phone names the first player, Bo, so that Bo's first turn comes before the
  // computer player has bought a street; the desktop names the computer player and takes no public
  // tokens and cap level 0. Resolves to whether the phone's keypad offered the name and the desktop's
  // dialog listed the phone as Bo's device.
  async setUp() {
    const {desk, phone} = this;
    await this.type(desk, '21');
    await this.press(desk, 'Enter');
    await this.type(desk, '2');
    const named = await phone.waitForSelector('#keypad-text:not([hidden])', {timeout: 20000})
                      .then(() => true, () => false);
    const session = await phone.createCDPSession();
    await phone.tap('#keypad-field');
    await session.send('Input.insertText', {text: 'bo'});
    this.typed.get(phone).push(...[...'bo'].map(byteOf));
    await this.tap(phone, 'Enter');
    const listed = await waitUntil(async () => (await messageWords(desk)).includes('Second Players name'), 10000) &&
                   await waitUntil(() => desk.$$eval('#online-devices li', items => items.some(
                       item => /^Device \S+: Bo\b/.test(item.textContent))), 10000);
    await this.type(desk, '[max');
    await this.press(desk, 'Enter');
    await waitUntil(async () => (await messageWords(desk)).includes('Public #'), 10000);
    await this.press(desk, 'Enter');
    await this.press(desk, 'Enter');
    this.deskId = await pageDevice(desk, this.code);
    this.phoneId = await pageDevice(phone, this.code);
    return {named, listed};
  }

  // The round at whose closing prompt the devices are: the highest the desktop hashed, once it is above
  // after (after itself when none came within 10 s). The desktop plays every round live and so hashes
  // each; a page that reloaded gives no hash of a round it was still catching up with at its end.
  async hashedRound(after) {
    let round = 0;
    await waitUntil(() => {
      round = Math.max(0, ...this.watcher.roundsHashed(this.deskId));
      return round > after;
    }, 10000);
    return round;
  }

  // The different hashes of the round in the log, from every device that gave one.
  hashesOf(round) {
    const hashes = this.watcher.entries.filter(entry => entry.k === 'hash' && entry.r === round);
    return new Set(hashes.map(entry => entry.h));
  }

  // The device's key bytes in the log and the ones typed on it, once the log has as many (within 5 s).
  async keysOf(page) {
    const id = page === this.desk ? this.deskId : this.phoneId;
    await waitUntil(() => this.watcher.of(id, 'key').length >= this.typed.get(page).length, 5000);
    return {logged: this.watcher.of(id, 'key').map(entry => entry.b), typed: this.typed.get(page)};
  }
}
