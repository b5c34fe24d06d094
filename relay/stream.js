// The ROOMS stream: its configuration, made or brought up to date by every gateway at start, and the sweep
// that purges the rooms idle for 30 days.
import {DiscardPolicy, nanos, RetentionPolicy, StorageType} from 'nats';

import {kStream, kSubjects} from './protocol.js';

export {kStream};

export const kIdleMs = 30 * 24 * 3600 * 1000;
export const kMaxInputsPerRoom = 100000;

export function streamConfig(replicas) {
  return {
    name: kStream,
    subjects: [kSubjects],
    retention: RetentionPolicy.Limits,
    storage: StorageType.File,
    num_replicas: replicas,
    // A room is removed whole by the sweep once idle, never input by input: max_age would cut the start
    // of a game played over more than 30 days.
    max_age: 0,
    max_msgs_per_subject: kMaxInputsPerRoom,
    max_bytes: 2 * 1024 ** 3,
    max_msg_size: 256,
    // A full room or store refuses new inputs and keeps what it has.
    discard: DiscardPolicy.New,
    discard_new_per_subject: true,
    duplicate_window: nanos(2 * 60 * 1000),
    deny_delete: true,
    deny_purge: false,
  };
}

// Makes the stream, or sets the configuration of an existing one; several gateways may do it at once.
export async function ensureStream(jsm, replicas) {
  const config = streamConfig(replicas);
  try {
    await jsm.streams.info(kStream);
  } catch (error) {
    if (!/stream not found/.test(error.message)) throw error;
    try {
      await jsm.streams.add(config);
      return;
    } catch (addError) {
      if (!/already in use/.test(addError.message)) throw addError;
    }
  }
  await jsm.streams.update(kStream, config);
}

// The room's last sequence, 0 for a room with no input yet.
export async function lastSequence(jsm, subject) {
  try {
    const message = await jsm.streams.getMessage(kStream, {last_by_subj: subject});
    return message.seq;
  } catch (error) {
    if (/no message found/.test(error.message)) return 0;
    throw error;
  }
}

// Purges every room whose last input was ordered before `before` (ms since the epoch); a room that takes an
// input while it is swept keeps that input (the purge stops at the last sequence seen). Returns the rooms
// purged.
export async function sweepIdleRooms(jsm, before) {
  const info = await jsm.streams.info(kStream, {subjects_filter: kSubjects});
  const purged = [];
  for (const subject of Object.keys(info.state.subjects ?? {})) {
    let last;
    try {
      last = await jsm.streams.getMessage(kStream, {last_by_subj: subject});
    } catch (error) {
      if (/no message found/.test(error.message)) continue;
      throw error;
    }
    if (last.time.getTime() >= before) continue;
    await jsm.streams.purge(kStream, {filter: subject, seq: last.seq + 1});
    purged.push(subject);
  }
  return purged;
}
