// The "Files" part of the game's page (linked with --pre-js after web_page.js): the saved games and
// STREETS.DAT of the play directory, listed with download, upload and delete, and the entries of the
// storage the game cannot use (unreadable ones, a folder under a file's name) with delete. An upload is
// judged by the game's own checks (src/platform/web/upload_exports.cpp) under the very name it is stored
// under, and stored whole or not at all; after a failed store the list shows what the storage still holds.
//
// The program reads a file only while it loads a game or starts, and JavaScript runs only while the
// program waits for a key: a change made here reaches the game the next time it opens the file.

(() => {
  const kPlay = '/play/';
  const kStreets = 'STREETS.DAT';
  const kDeliveredStreets = '/delivered/STREETS.DAT';
  const kLargestUpload = 1 << 20;  // far above any file the game reads

  const element = id => document.getElementById(id);

  // Runs use with the text in the program's memory: its address and its length in bytes (NULs included).
  function withText(value, use) {
    const stack = stackSave();
    try {
      const size = lengthBytesUTF8(value) + 1;
      const pointer = stackAlloc(size);
      stringToUTF8(value, pointer, size);
      return use(pointer, size - 1);
    } finally {
      stackRestore(stack);
    }
  }

  const isSavedGameName = name =>
      withText(name, (pointer, length) => Module['_WebIsSavedGameName'](pointer, length) === 1);
  // The file a saved game's name finds, whatever its case, as the game loads it (saved_game_name.h).
  const savedGameFileFor = name =>
      withText(name, (pointer, length) => UTF8ToString(Module['_WebSavedGameFileFor'](pointer, length)));

  // Why the bytes may not be stored under the name, or '' when they may.
  function uploadRefusal(name, bytes) {
    HEAPU8.set(bytes, Module['_WebUploadBuffer'](bytes.length));
    return withText(name, (pointer, length) => UTF8ToString(Module['_WebUploadRefusal'](pointer, length)));
  }

  const exists = path => FS.analyzePath(path).exists;
  const isRegularFile = path => {
    const here = FS.analyzePath(path);
    return here.exists && FS.isFile(here.object.mode);
  };

  function sameBytes(a, b) {
    return a.length === b.length && a.every((value, i) => value === b[i]);
  }

  function say(text) {
    element('files-status').textContent = text;
  }

  // The words for a failed store's error number (Module.persistFiles).
  const storageFailure = number =>
      number === 101 ? 'the browser\'s storage is full' : `the browser's storage failed (error ${number})`;

  const persist = () => Module.persistFiles({restoreOnFailure: true});

  // Replaces the file through a temporary one, as the game's WriteRecord does; '' or why it failed.
  async function store(name, bytes) {
    const temporary = kPlay + '.upload-' + Math.random().toString(36).slice(2);
    try {
      FS.writeFile(temporary, bytes);
      FS.rename(temporary, kPlay + name);
    } catch (error) {
      if (exists(temporary)) FS.unlink(temporary);
      return `${name} was not stored: ${error.message || error}.`;
    }
    const failure = await persist();
    return failure ? `${name} was not stored: ${storageFailure(failure)}.` : '';
  }

  function download(name) {
    const blob = new Blob([FS.readFile(kPlay + name)], {type: 'application/octet-stream'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function remove(name) {
    if (!confirm(`Delete the saved game ${name} from this browser?`)) return;
    FS.unlink(kPlay + name);
    const failure = await persist();
    say(failure ? `${name} was not deleted: ${storageFailure(failure)}.` : `${name} deleted.`);
    list();
  }

  async function removeEntry(name) {
    if (!confirm(`Delete ${name} from this browser?`)) return;
    const failure = await Module.deleteStoredEntry(name);
    say(failure ? `${name} was not deleted: ${failure.message || failure}.` : `${name} deleted.`);
    list();
  }

  async function restoreStreets() {
    if (!confirm('Replace the street names of this browser with the delivered ones?')) return;
    const failure = await store(kStreets, FS.readFile(kDeliveredStreets));
    say(failure || 'The delivered street names are back; the game shows them from its next start.');
    list();
  }

  // One file of an upload: what became of it, in a line.
  async function uploadOne(file) {
    if (file.size > kLargestUpload) {
      return `${file.name} is refused: it has ${file.size} bytes, far more than any file of the game. ` +
             'Nothing was stored.';
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const refusal = uploadRefusal(file.name, bytes);
    if (refusal) return refusal + ' Nothing was stored.';
    // A saved game goes onto the file its name finds, so that one game never has two files.
    const name = file.name === kStreets ? kStreets : savedGameFileFor(file.name);
    const path = kPlay + name;
    if (exists(path) && !(isRegularFile(path) && sameBytes(FS.readFile(path), bytes)) &&
        !confirm(`Replace ${name} of this browser with the uploaded ${file.name}?`)) {
      return `${file.name} was not stored: the ${name} in this browser is kept.`;
    }
    const failure = await store(name, bytes);
    if (failure) return failure;
    if (name === kStreets) return `${kStreets} stored; the game shows its names from its next start.`;
    const as = name === file.name ? '' : ` as ${name}, the file of that game name whatever its case`;
    return `${file.name} stored${as}; load it in the game's setup menu.`;
  }

  async function upload(files) {
    const reports = [];
    for (const file of files) {
      try {
        reports.push(await uploadOne(file));
      } catch (error) {
        reports.push(`${file.name} was not stored: ${error.message || error}.`);
      }
    }
    say(reports.join('\n'));
    list();
  }

  function button(text, title, action) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.title = title;
    b.addEventListener('click', pageScript(action));
    return b;
  }

  function row(name, note, ...buttons) {
    const tr = document.createElement('tr');
    const cell = content => {
      const td = document.createElement('td');
      td.append(content);
      tr.append(td);
    };
    cell(name);
    cell(note);
    const actions = document.createElement('td');
    actions.append(...buttons);
    tr.append(actions);
    return tr;
  }

  function list() {
    const names = FS.readdir(kPlay).filter(name => isSavedGameName(name) && isRegularFile(kPlay + name)).sort();
    element('saved-games').replaceChildren(...names.map(name => row(
        name, `${FS.stat(kPlay + name).size} bytes`,
        button('Download', `Save ${name} as a file for the native game`, () => download(name)),
        button('Delete', `Delete ${name} from this browser`, () => remove(name)))));
    element('no-saved-games').hidden = names.length > 0;

    const streets = kPlay + kStreets;
    const delivered = isRegularFile(streets) && sameBytes(FS.readFile(streets), FS.readFile(kDeliveredStreets));
    const restore = button('Restore the delivered names', 'Put back the STREETS.DAT delivered with the game',
                           restoreStreets);
    restore.disabled = delivered;
    const readable = isRegularFile(streets);
    const streetsButtons = [restore];
    if (readable) {
      streetsButtons.unshift(
          button('Download', 'Save STREETS.DAT as a file for the native game', () => download(kStreets)));
    }
    const note = !readable ? 'none the game can read' : delivered ? 'the delivered names' : 'names changed in this browser';
    element('streets-file').replaceChildren(row(kStreets, note, ...streetsButtons));

    // What the storage keeps that the game cannot use: unreadable entries, and folders among the files.
    const odd = Module.unloadedPlayEntries().map(name => [name, 'cannot be read']);
    for (const name of FS.readdir(kPlay).filter(name => name !== '.' && name !== '..').sort()) {
      if (!isRegularFile(kPlay + name)) odd.push([name, 'a folder, not a file']);
    }
    element('odd-entries').replaceChildren(...odd.map(([name, note]) => row(
        name, note, button('Delete', `Delete ${name} from this browser`, () => removeEntry(name)))));
    element('odd-entries-part').hidden = odd.length === 0;
  }

  window.addEventListener('load', () => {
    const dialog = element('files');
    const open = () => {
      if (!runtimeInitialized) return;
      say('');
      dialog.showModal();
      list();
    };
    // Also at the program's end, where a damaged STREETS.DAT can be replaced before starting again.
    element('files-open').addEventListener('click', pageScript(open));
    element('files-open-at-end').addEventListener('click', pageScript(open));
    element('files-close').addEventListener('click', () => dialog.close());
    // The keyboard goes back to the game, not to the button that opened the dialog.
    dialog.addEventListener('close', focusScreen);
    element('upload').addEventListener('change', pageScript(event => {
      const files = [...event.target.files];
      event.target.value = '';
      return upload(files);
    }));
  });
})();
