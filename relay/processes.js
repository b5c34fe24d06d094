// Starting the relay's processes: a nats-server on one of the configurations of nats/ and a gateway, each
// awaited until it says it is ready, with its output kept for the message when it cannot start. Used by
// local.js (./run.sh --web) and the relay's tests.
import {nkeys} from 'nats';
import {spawn} from 'node:child_process';
import net from 'node:net';
import path from 'node:path';

const here = path.dirname(new URL(import.meta.url).pathname);
export const kNatsConfigs = {
  oneNode: path.join(here, 'nats/one-node.conf'),
  cluster: path.join(here, 'nats/cluster.conf')
};
const kReadyWithinMs = 20000;
const kKeptOutput = 1 << 20;

// A port of 127.0.0.1 that was free a moment ago.
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A fresh NKey pair for the gateway: the public key for the server's configuration, the seed for the gateway.
export function gatewayKeys() {
  const user = nkeys.createUser();
  return {publicKey: user.getPublicKey(), seed: new TextDecoder().decode(user.getSeed())};
}

class Child {
  constructor(name, command, args, env, missing) {
    this.name = name;
    this.missing = missing;
    this.output = '';
    this.seen = 0;
    this.listeners = new Set();
    this.process = spawn(command, args, {env: {...process.env, ...env}, stdio: ['ignore', 'pipe', 'pipe']});
    this.exited = new Promise(resolve => {
      this.process.once('exit', (code, signal) => resolve({code, signal}));
      this.process.once('error', error => resolve({error}));
    });
    for (const stream of [this.process.stdout, this.process.stderr]) {
      stream.setEncoding('utf8');
      stream.on('data', text => {
        this.output = (this.output + text).slice(-kKeptOutput);
        this.seen += text.length;
        for (const listener of this.listeners) listener();
      });
    }
  }

  // Where the output stands now, for waitFor to look only at what comes after it.
  mark() { return this.seen; }

  // Resolves to the first match of the pattern in the output (from the mark given); rejects with the
  // output's last lines when the process ends first or the pattern does not come in time.
  waitFor(pattern, since = 0) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(
          () => settle(new Error(`${this.name} gave no ${pattern} within ${kReadyWithinMs} ms`)),
          kReadyWithinMs);
      const check = () => {
        const match = pattern.exec(this.output.slice(Math.max(0, since - (this.seen - this.output.length))));
        if (match) settle(null, match);
      };
      const settle = (error, match) => {
        clearTimeout(timer);
        this.listeners.delete(check);
        if (error) {
          reject(error);
        } else {
          resolve(match);
        }
      };
      this.listeners.add(check);
      this.exited.then(({code, signal, error}) => {
        let why = `exit code ${code}`;
        if (error) why = error.code === 'ENOENT' ? this.missing : error.message;
        if (signal) why += `, signal ${signal}`;
        const tail = this.output.trim().split('\n').slice(-5).join('\n');
        settle(new Error(`${this.name} stopped (${why})${tail ? `:\n${tail}` : ''}`));
      });
      check();
    });
  }

  async stop(signal = 'SIGTERM') {
    if (this.process.exitCode === null && this.process.signalCode === null) this.process.kill(signal);
    return this.exited;
  }
}

// Starts nats-server on a configuration of nats/ with its environment (RELAY_NATS_PORT, RELAY_STORE,
// RELAY_GATEWAY_NKEY, ...) and further arguments; resolves once it is ready.
export async function startNats(config, env, args = []) {
  const child = new Child(
      'nats-server', 'nats-server', ['-c', config, ...args], env,
      'not installed: scripts/setup.sh web installs it');
  await child.waitFor(/Server is ready/);
  return child;
}

// Starts the gateway with its arguments and NKey seed; resolves once it listens, with its address in `url`.
export async function startGateway(args, seed) {
  const child = new Child(
      'the gateway', process.execPath, [path.join(here, 'gateway.js'), ...args], {RELAY_GATEWAY_SEED: seed},
      'node is missing');
  const [, url] = await child.waitFor(/Relay listening on (ws:\/\/\S+)/);
  child.url = url;
  return child;
}
