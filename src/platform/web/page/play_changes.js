// What the play directory holds in the program's file system and what changed in it since it was last
// stored: the pure half of play_files.js's writing back. Needs no browser: node loads it for
// tests/web/page_logic_test.js with a stand-in for emscripten's FS.
const playChanges = (() => {
  // Every file and folder below root (not root itself): path -> {time (milliseconds), folder}. Throws
  // what the file system throws: a directory that cannot be read is not an empty one.
  function localEntries(fs, root) {
    const entries = new Map();
    const walk = folder => {
      for (const name of fs.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const stat = fs.stat(path);
        const isFolder = fs.isDir(stat.mode);
        entries.set(path, {time: stat.mtime.getTime(), folder: isFolder});
        if (isFolder) walk(path);
      }
    };
    walk(root);
    return entries;
  }

  // The paths to store (changed or new since known, path -> the time stored, was written) and to delete
  // (known but gone), in the order a store applies them: folders before what they hold, and what a
  // folder holds deleted before it.
  function between(known, local) {
    const changed = [...local.keys()].filter(path => known.get(path) !== local.get(path).time).sort();
    const removed = [...known.keys()].filter(path => !local.has(path)).sort().reverse();
    return {changed, removed};
  }

  // What another tab changed in the storage since this page loaded or stored it (known), given what the
  // storage holds now (stored: path -> its time): the paths to load (new or changed there, folders before
  // what they hold) and to remove (deleted there, what a folder holds before it). A path this page changed
  // and has not stored yet is left to its store, and so is the folder that holds it.
  function toRefresh(known, local, stored) {
    const changedHere = path => (known.has(path) ? !local.has(path) || local.get(path).time !== known.get(path)
                                                 : local.has(path));
    const load = [...stored.keys()].filter(path => !changedHere(path) && known.get(path) !== stored.get(path)).sort();
    const gone = new Set([...known.keys()].filter(path => !stored.has(path) && !changedHere(path)));
    const keepsSome = folder => [...local.keys()].some(path => path.startsWith(folder + '/') && !gone.has(path));
    const remove = [...gone].filter(path => !keepsSome(path)).sort().reverse();
    return {load, remove};
  }

  return {localEntries, between, toRefresh};
})();
if (typeof module === 'object') module.exports = playChanges;
