// The street editor page's saves (linked with --pre-js after web_page.js): STREETS.DAT, 65 slots of 13
// bytes, is stored as the names this editor changed over the file as the storage holds it at the save,
// so that what another tab stored meanwhile stays. web_page.js applies it in the store's transaction.

(() => {
  const kStreetsSize = 845, kSlotSize = 13;
  Module.storeMerges['/play/STREETS.DAT'] = (loaded, stored, written) => {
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
  };
})();
