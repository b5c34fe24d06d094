// The rules of the game page's Files dialog that need no browser: which uploads are refused before the
// game's own checks, the file an upload goes onto, and the dialog's words. files_page.js applies them;
// node loads this file for tests/web/page_logic_test.js.
const filesRules = (() => {
  const kStreets = 'STREETS.DAT';
  const kLargestUpload = 1 << 20;  // far above any file the game reads

  // Why a file of that size is refused before it is read, or ''.
  const sizeRefusal = (name, size) => size <= kLargestUpload ? '' :
      `${name} is refused: it has ${size} bytes, far more than any file of the game. Nothing was stored.`;

  // The file of /play an upload goes onto: a saved game onto the file its name finds (savedGameFileFor,
  // the game's), so that one game never has two files.
  const targetName = (name, savedGameFileFor) => name === kStreets ? kStreets : savedGameFileFor(name);

  // The words for a failed store's error number (playFiles.persist).
  const storageFailure = number =>
      number === 101 ? 'the browser\'s storage is full' : `the browser's storage failed (error ${number})`;

  // What a stored upload (name) that went onto the file target reports.
  function storedReport(name, target) {
    if (target === kStreets) return `${kStreets} stored; the game shows its names from its next start.`;
    const as = target === name ? '' : ` as ${target}, the file of that game name whatever its case`;
    return `${name} stored${as}; load it in the game's setup menu.`;
  }

  // The note beside STREETS.DAT in the list.
  const streetsNote = (readable, delivered) =>
      !readable ? 'none the game can read' : delivered ? 'the delivered names' : 'names changed in this browser';

  const sameBytes = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);

  return {kStreets, kLargestUpload, sizeRefusal, targetName, storageFailure, storedReport, streetsNote, sameBytes};
})();
if (typeof module === 'object') module.exports = filesRules;
