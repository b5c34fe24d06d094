// ./run.sh --web: a local relay beside the page server. Starts nats-server (one-node.conf, its store in
// STORE), the gateway, writes relay.json beside the page with the gateway's address, and serves the pages;
// Ctrl+C (or SIGTERM, SIGHUP) stops all three and removes relay.json.
//   node relay/local.js PAGES_DIRECTORY PORT STORE
import fs from 'node:fs';
import path from 'node:path';

import {serve} from '../scripts/serve_web.mjs';

import {freePort, gatewayKeys, kNatsConfigs, startGateway, startNats} from './processes.js';

const [pages, port, store] = process.argv.slice(2);
if (!pages || !port || !store) {
  console.error('Usage: node relay/local.js PAGES_DIRECTORY PORT STORE');
  process.exit(2);
}
const relayFile = path.join(pages, 'relay.json');
const children = [];
let stopping = false;

async function stop(code) {
  if (stopping) return;
  stopping = true;
  fs.rmSync(relayFile, {force: true});
  await Promise.all(children.map(child => child.stop()));
  process.exit(code);
}

for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => stop(0));

function writeAtomically(file, text) {
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, text);
  fs.renameSync(temporary, file);
}

async function main() {
  fs.mkdirSync(store, {recursive: true});
  const keys = gatewayKeys();
  const natsPort = await freePort();
  let nats;
  let gateway;
  try {
    nats = await startNats(kNatsConfigs.oneNode, {
      RELAY_NATS_PORT: String(natsPort),
      RELAY_STORE: path.resolve(store),
      RELAY_GATEWAY_NKEY: keys.publicKey,
    });
    children.push(nats);
    gateway = await startGateway(
        ['--nats', `nats://127.0.0.1:${natsPort}`, '--listen', `127.0.0.1:${await freePort()}`], keys.seed);
    children.push(gateway);
  } catch (error) {
    console.error(`The relay for online play cannot start: ${error.message}`);
    return stop(1);
  }
  for (const child of children) {
    child.exited.then(({code, signal}) => {
      if (stopping) return;
      console.error(
          `The relay's ${child.name} stopped (exit code ${code}, signal ${signal}):\n` +
          child.output.trim().split('\n').slice(-5).join('\n'));
      stop(1);
    });
  }
  writeAtomically(relayFile, `${JSON.stringify({url: gateway.url})}\n`);
  let served;
  try {
    served = await serve(pages, Number(port));
  } catch (error) {
    console.error(
        error.code === 'EADDRINUSE' ?
            `Port ${port} of 127.0.0.1 is taken by another program. Pick another one: ` +
                './run.sh --web --port N.' :
            `Cannot serve on port ${port}: ${error.message}`);
    return stop(1);
  }
  console.log(`Relay for online play at ${gateway.url} (its log in ${store})`);
  console.log(`Serving ${served.url}`);
}

main();
