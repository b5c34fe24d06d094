// ./run.sh --web's relay (relay/local.js): it writes relay.json beside the page with the gateway's address,
// stops every process it started on Ctrl+C, and says plainly when the relay cannot start.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {Device, secret, temporaryDirectory} from './harness.mjs';

const local = new URL('../../relay/local.js', import.meta.url).pathname;

function start(pages, store, env = process.env) {
  const child = spawn(process.execPath, [local, pages, '0', store], {env, stdio: ['ignore', 'pipe', 'pipe']});
  child.output = '';
  for (const stream of [child.stdout, child.stderr]) {
    stream.setEncoding('utf8');
    stream.on('data', text => {
      child.output += text;
      child.emit('output');
    });
  }
  child.exited = new Promise(resolve => child.once('exit', (code, signal) => resolve({code, signal})));
  return child;
}

function outputMatching(child, pattern) {
  return new Promise((resolve, reject) => {
    const check = () => {
      const match = pattern.exec(child.output);
      if (match) {
        child.off('output', check);
        resolve(match);
      }
    };
    child.on('output', check);
    child.exited.then(() => reject(new Error(`local.js ended: ${child.output}`)));
    check();
  });
}

// The processes whose parent is the given one.
function childrenOf(pid) {
  return fs.readdirSync('/proc')
      .filter(name => /^\d+$/.test(name))
      .filter(name => {
        try {
          return fs.readFileSync(`/proc/${name}/stat`, 'utf8').replace(/^.*\) /, '').split(' ')[1] ===
              String(pid);
        } catch {
          return false;
        }
      })
      .map(Number);
}

test(
    'the local relay serves a room, writes relay.json and stops whole on Ctrl+C', {timeout: 60000},
    async () => {
      const pages = temporaryDirectory();
      const store = path.join(temporaryDirectory(), 'relay', '8000');
      fs.writeFileSync(path.join(pages, 'index.html'), 'page\n');
      const relay = start(pages, store);
      const [, served] = await outputMatching(relay, /Serving (http:\S+)/);
      const {url} = JSON.parse(fs.readFileSync(path.join(pages, 'relay.json'), 'utf8'));
      assert.match(url, /^ws:\/\/127\.0\.0\.1:\d+\/$/);
      assert.equal(await (await fetch(`${served}index.html`)).text(), 'page\n');
      const device = await Device.join(url, secret());
      const seq = await device.give(13);
      assert.deepEqual((await device.entriesUpTo(seq)).map(entry => entry.b), [13]);
      assert.ok(fs.existsSync(path.join(store, 'jetstream')), 'the log is stored in the store given');

      const started = childrenOf(relay.pid);
      assert.equal(started.length, 2, 'nats-server and the gateway');
      relay.kill('SIGINT');
      assert.deepEqual(await relay.exited, {code: 0, signal: null});
      assert.equal((await device.closed).code, 1001);
      assert.ok(!fs.existsSync(path.join(pages, 'relay.json')), 'relay.json removed');
      for (const pid of started) assert.ok(!fs.existsSync(`/proc/${pid}`), `process ${pid} is gone`);
      await assert.rejects(Device.open(url), /ECONNREFUSED/);
      for (const directory of [pages, path.dirname(path.dirname(store))])
        fs.rmSync(directory, {recursive: true});
    });

test('a relay that cannot start says so and leaves nothing behind', {timeout: 60000}, async () => {
  const pages = temporaryDirectory();
  const store = temporaryDirectory();
  const relay = start(pages, store, {...process.env, PATH: '/nonexistent'});
  assert.deepEqual(await relay.exited, {code: 1, signal: null});
  assert.match(
      relay.output,
      /The relay for online play cannot start: nats-server stopped \(not installed: scripts\/setup\.sh web/);
  assert.deepEqual(fs.readdirSync(pages), []);
  for (const directory of [pages, store]) fs.rmSync(directory, {recursive: true});
});
