// The parts of the pages' scripts that need no browser, under node's test runner: the play directory's
// names, what changed in it since it was stored, the Files dialog's upload rules and the editor's merge
// of STREETS.DAT. Usage: node --test tests/web/page_logic_test.js
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import test from 'node:test';

const require = createRequire(import.meta.url);
const playNames = require('../../src/platform/web/page/play_names.js');
const playChanges = require('../../src/platform/web/page/play_changes.js');
const filesRules = require('../../src/platform/web/page/files_rules.js');
const editorStreets = require('../../src/platform/webtext/page/editor_streets.js');

test('a key of the database stands for a name below /play, or for none', () => {
  const cases = [
    ['/play/GAME7.pty', 'GAME7.pty'],
    ['/play/A/GAME1.pty', 'A/GAME1.pty'],
    ['/play', null],
    ['/play/', null],
    ['/playground/GAME1.pty', null],
    ['/play/../delivered/STREETS.DAT', null],
    ['/play/./GAME1.pty', null],
    ['/play/A//GAME1.pty', null],
    ['/play/GAME1.pty\0', null],
    [7, null],
  ];
  for (const [key, name] of cases) assert.equal(playNames.playNameOf(key), name, String(key));
});

test('only the temporary files of saves and uploads count as temporary, in any folder', () => {
  const cases = [
    ['/play/.save-1234', true],
    ['/play/A/.upload-x1', true],
    ['/play/GAME1.pty', false],
    ['/play/.saved', false],
    ['/play/.save-dir/GAME1.pty', false],
    ['/elsewhere/.save-1', false],
  ];
  for (const [key, temporary] of cases) assert.equal(playNames.isTemporaryKey(key), temporary, key);
});

// A stand-in for emscripten's FS over {path: {time, files?}} (files: a folder's names), or throwing where
// told to.
function fakeFs(tree, failing = new Set()) {
  const folder = 0o40000;
  return {
    readdir: path => {
      if (failing.has(path)) throw new Error(`cannot read ${path}`);
      return ['.', '..', ...tree[path].files];
    },
    stat: path => ({mode: tree[path].files ? folder : 0o100000, mtime: new Date(tree[path].time)}),
    isDir: mode => (mode & folder) === folder,
  };
}

const tree = {
  '/play': {time: 0, files: ['A', 'GAME1.pty', 'STREETS.DAT']},
  '/play/A': {time: 5, files: ['GAME2.pty']},
  '/play/A/GAME2.pty': {time: 6},
  '/play/GAME1.pty': {time: 7},
  '/play/STREETS.DAT': {time: 8},
};

test('the play directory is listed with its folders and their files, not itself', () => {
  const local = playChanges.localEntries(fakeFs(tree), '/play');
  assert.deepEqual([...local.keys()].sort(), ['/play/A', '/play/A/GAME2.pty', '/play/GAME1.pty', '/play/STREETS.DAT']);
  assert.deepEqual(local.get('/play/A'), {time: 5, folder: true});
});

test('a folder that cannot be read fails the listing instead of listing it empty', () => {
  for (const failing of ['/play', '/play/A']) {
    assert.throws(() => playChanges.localEntries(fakeFs(tree, new Set([failing])), '/play'), /cannot read/);
  }
});

test('changes: the new and rewritten paths stored folders first, the gone ones deleted contents first', () => {
  const local = playChanges.localEntries(fakeFs(tree), '/play');
  const cases = [
    ['nothing changed', [['/play/A', 5], ['/play/A/GAME2.pty', 6], ['/play/GAME1.pty', 7], ['/play/STREETS.DAT', 8]],
     [], []],
    ['all new', [], ['/play/A', '/play/A/GAME2.pty', '/play/GAME1.pty', '/play/STREETS.DAT'], []],
    ['one rewritten, a folder and its file gone',
     [['/play/A', 5], ['/play/A/GAME2.pty', 6], ['/play/GAME1.pty', 3], ['/play/STREETS.DAT', 8], ['/play/B', 1],
      ['/play/B/GAME3.pty', 1]],
     ['/play/GAME1.pty'], ['/play/B/GAME3.pty', '/play/B']],
  ];
  for (const [what, known, changed, removed] of cases) {
    assert.deepEqual(playChanges.between(new Map(known), local), {changed, removed}, what);
  }
});

test('uploads: the size limit, the file an upload goes onto and what it reports', () => {
  assert.equal(filesRules.sizeRefusal('GAME1.pty', filesRules.kLargestUpload), '');
  assert.match(filesRules.sizeRefusal('GAME1.pty', filesRules.kLargestUpload + 1),
               /^GAME1\.pty is refused: .*Nothing was stored\.$/);
  const savedGameFileFor = name => name.toUpperCase().replace('.PTY', '.pty');
  const cases = [
    ['STREETS.DAT', 'STREETS.DAT', 'STREETS.DAT stored; the game shows its names from its next start.'],
    ['GAME1.pty', 'GAME1.pty', 'GAME1.pty stored; load it in the game\'s setup menu.'],
    ['game1.pty', 'GAME1.pty',
     'game1.pty stored as GAME1.pty, the file of that game name whatever its case; load it in the game\'s setup menu.'],
  ];
  for (const [name, target, report] of cases) {
    assert.equal(filesRules.targetName(name, savedGameFileFor), target, name);
    assert.equal(filesRules.storedReport(name, target), report, name);
  }
  assert.equal(filesRules.storageFailure(101), 'the browser\'s storage is full');
  assert.equal(filesRules.storageFailure(5), 'the browser\'s storage failed (error 5)');
  assert.ok(filesRules.sameBytes(Uint8Array.of(1, 2), Uint8Array.of(1, 2)));
  assert.ok(!filesRules.sameBytes(Uint8Array.of(1, 2), Uint8Array.of(1, 2, 0)));
});

// STREETS.DAT of 65 slots, each slot's first byte the given value.
function streets(values = {}) {
  const bytes = new Uint8Array(845);
  for (const [slot, value] of Object.entries(values)) bytes[slot * 13] = value;
  return bytes;
}

test('the editor stores the slots it changed over what the storage holds now', () => {
  const loaded = streets({0: 1, 14: 1});
  const stored = streets({0: 1, 14: 2, 30: 3});  // another tab changed slots 14 and 30
  const written = streets({0: 9, 14: 1});        // this editor changed slot 0 only
  assert.deepEqual(editorStreets.merge(loaded, stored, written), streets({0: 9, 14: 2, 30: 3}));
});

test('the editor stores its bytes whole when any side is not a whole STREETS.DAT', () => {
  const whole = streets({0: 1});
  const written = streets({0: 9});
  const cases = [
    ['nothing loaded', undefined, whole, written],
    ['nothing stored', whole, undefined, written],
    ['a short stored file', whole, whole.subarray(0, 844), written],
    ['a short loaded file', whole.subarray(0, 13), whole, written],
  ];
  for (const [what, loaded, stored, bytes] of cases) {
    assert.equal(editorStreets.merge(loaded, stored, bytes), bytes, what);
  }
  const short = written.subarray(0, 100);
  assert.equal(editorStreets.merge(whole, whole, short), short, 'a short written file');
});
