// The street editor page's merge of STREETS.DAT, 65 slots of 13 bytes: the names this editor changed are
// stored over the file as the storage holds it at the save, so that what another tab stored meanwhile
// stays (editor_page.js gives it to playFiles, which applies it in the store's transaction). Needs no
// browser: node loads it for tests/web/page_logic_test.js.
const editorStreets = (() => {
  const kStreetsSize = 845, kSlotSize = 13;

  // The bytes to store from the file as loaded, as stored now and as written here; the written bytes
  // whole when any of them is not a whole STREETS.DAT.
  function merge(loaded, stored, written) {
    if (!loaded || !stored || loaded.length !== kStreetsSize || stored.length !== kStreetsSize ||
        written.length !== kStreetsSize) {
      return written;
    }
    const merged = new Uint8Array(stored);
    for (let slot = 0; slot < kStreetsSize; slot += kSlotSize) {
      const mine = written.subarray(slot, slot + kSlotSize);
      if (mine.some((byte, i) => byte !== loaded[slot + i])) merged.set(mine, slot);
    }
    return merged;
  }

  return {merge};
})();
if (typeof module === 'object') module.exports = editorStreets;
