// The three-node cluster: the stream's leader killed in the middle of a game; the other two elect a new one,
// and the room's inputs stay ordered and kept, each once.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {catchUp, Cluster, Device, giveSurely, protocol, secret} from './harness.mjs';

let cluster;
before(async () => {
  cluster = await Cluster.start();
});
after(() => cluster.stop());

test('one node killed: inputs still ordered and kept', {timeout: 120000}, async () => {
  const room = secret();
  const admin = await cluster.admin(cluster.nodes[0]);
  const info = await (await admin.jetstreamManager()).streams.info(protocol.kStream);
  await admin.close();
  assert.equal(info.config.num_replicas, 3);
  assert.equal(info.cluster.replicas.length, 2);
  const leader = cluster.nodes.find(node => node.name === info.cluster.leader);
  const survivors = cluster.nodes.filter(node => node !== leader);

  const [player, watcher] = [secret(), secret()];
  const keys = [1, 2, 3, 4];
  await giveSurely(survivors[0].url, room, player, keys);
  const watching = await Device.join(leader.url, room, watcher);
  const seen = await watching.entriesUpTo(watching.welcome.last);

  const marks = survivors.map(node => node.nats.mark());
  await leader.nats.stop('SIGKILL');
  await Promise.race(
      survivors.map((node, i) => node.nats.waitFor(/new stream leader for 'RELAY > ROOMS'/, marks[i])));
  assert.equal((await watching.closed).code, protocol.kCloseCodes.unavailable, 'its node is gone');

  keys.push(5, 6, 7, 8);
  const given = await giveSurely(survivors[0].url, room, player, keys.slice(4));
  const missed = await catchUp(survivors[1].url, room, watcher, seen.at(-1).s, given.at(-1));
  const whole = [...seen, ...missed];
  assert.deepEqual(whole.map(entry => entry.b), keys);
  assert.ok(whole.every((entry, i) => i === 0 || entry.s > whole[i - 1].s), 'in order');
  assert.deepEqual(new Set(whole.map(entry => entry.d)).size, 1, 'all of the player');
  assert.deepEqual(await catchUp(survivors[0].url, room, secret(), 0, given.at(-1)), whole, 'kept');
});
