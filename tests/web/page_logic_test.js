// The parts of the pages' scripts that need no browser, under node's test runner: the play directory's
// names, what changed in it since it was stored and what other tabs changed, the Files dialog's upload
// rules, the editor's merge of STREETS.DAT and the resume points' choice and words. Usage: node --test
// tests/web/page_logic_test.js
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import test from 'node:test';

const require = createRequire(import.meta.url);
const playNames = require('../../src/platform/web/page/play_names.js');
const playChanges = require('../../src/platform/web/page/play_changes.js');
const filesRules = require('../../src/platform/web/page/files_rules.js');
const editorStreets = require('../../src/platform/webtext/page/editor_streets.js');
const resume = require('../../src/platform/web/page/resume.js');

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

test('another tab\'s changes are loaded and its deletions removed; what this tab has not stored yet stays', () => {
  // Known as this tab loaded or stored them; here A/GAME2.pty is rewritten and not stored yet.
  const known = new Map([['/play/A', 5], ['/play/A/GAME2.pty', 4], ['/play/GAME1.pty', 7], ['/play/STREETS.DAT', 8],
                         ['/play/GAME4.pty', 2]]);
  const local = playChanges.localEntries(fakeFs(tree), '/play');  // GAME4.pty deleted here, not yet stored
  const cases = [
    ['nothing changed there', [['/play/A', 5], ['/play/A/GAME2.pty', 4], ['/play/GAME1.pty', 7],
                               ['/play/STREETS.DAT', 8], ['/play/GAME4.pty', 2]], [], []],
    ['new files and a rewritten one there, folders first',
     [['/play/A', 5], ['/play/A/GAME2.pty', 4], ['/play/GAME1.pty', 9], ['/play/STREETS.DAT', 8],
      ['/play/GAME4.pty', 2], ['/play/B/GAME3.pty', 1], ['/play/B', 1]],
     ['/play/B', '/play/B/GAME3.pty', '/play/GAME1.pty'], []],
    ['files and a folder deleted there, the folder kept for the file this tab has not stored',
     [['/play/GAME4.pty', 2]], [], ['/play/STREETS.DAT', '/play/GAME1.pty']],
    ['a folder and its file deleted there, the file first', [['/play/GAME1.pty', 7], ['/play/STREETS.DAT', 8]], [],
     ['/play/A/GAME2.pty', '/play/A'], new Map([['/play/A', 5], ['/play/A/GAME2.pty', 6], ['/play/GAME1.pty', 7],
                                                ['/play/STREETS.DAT', 8]])],
    ['a file this tab changed or deleted, changed there too',
     [['/play/A', 5], ['/play/A/GAME2.pty', 9], ['/play/GAME1.pty', 7], ['/play/STREETS.DAT', 8],
      ['/play/GAME4.pty', 9]], [], []],
  ];
  for (const [what, stored, load, remove, knownHere = known] of cases) {
    assert.deepEqual(playChanges.toRefresh(knownHere, local, new Map(stored)), {load, remove}, what);
  }
});

test('a tab\'s resume point is RESUME. and its id of five small letters and digits', () => {
  assert.equal(playNames.resumeFileOf('ab3de'), 'RESUME.ab3de');
  const cases = [['RESUME.ab3de', 'ab3de'], ['RESUME.pty', null], ['RESUME.nam', null], ['RESUME.AB3DE', null],
                 ['RESUME.ab3def', null], ['GAMEab3de.pty', null], ['RESUME.ab-de', null]];
  for (const [name, id] of cases) assert.equal(playNames.resumeIdOf(name), id, name);
});

test('a tab without its own point tries the others\' newest first', () => {
  const points = [{id: 'aaaaa', time: 5}, {id: 'bbbbb', time: 9}, {id: 'ccccc', time: 7}];
  assert.deepEqual(resume.othersByAge(points, 'ccccc'), ['bbbbb', 'aaaaa']);
  assert.deepEqual(resume.othersByAge(points, null), ['bbbbb', 'ccccc', 'aaaaa']);
});

test('the earlier pages\' point becomes one file, its game "New" one never saved', () => {
  const record = Uint8Array.from({length: 439}, (_, i) => i % 251);
  const name = text => Uint8Array.from([text.length, ...Buffer.from(text.padEnd(12, '\0'), 'latin1')]);
  const saved = resume.pointOfOld(record, name('aaa'));
  assert.deepEqual(saved, Uint8Array.from([...record, ...name('aaa')]));
  assert.deepEqual(resume.pointOfOld(record, name('New')), Uint8Array.from([...record, ...new Uint8Array(13)]));
});

test('the offer names a saved game, or an unsaved one by its players', () => {
  const cases = [
    ['7', ['Ann', 'Bo'], 4, 'The game "7" of Ann and Bo was left in play at the end of round 3.'],
    ['', ['Ann', '[Max', 'Cy'], 5, 'An unsaved game of Ann, [Max and Cy was left in play at the end of round 4.'],
    ['', ['Ann'], 2, 'An unsaved game of Ann was left in play at the end of round 1.'],
  ];
  for (const [gameName, players, nextRound, start] of cases) {
    const words = resume.offerText(gameName, players, nextRound);
    assert.ok(words.startsWith(start) && words.includes(`at round ${nextRound};`), words);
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
