// The "Files" part of the game's page (linked with --pre-js after web_page.js): the saved games and
// STREETS.DAT of the play directory, listed with download, upload and delete. An upload is judged by the
// game's own checks (src/platform/web/upload_exports.cpp) and stored whole or not at all.
//
// The program reads a file only while it loads a game or starts, and JavaScript runs only while the
// program waits for a key: a change made here reaches the game the next time it opens the file.

(() => {
  const kPlay = '/play/';
  const kStreets = 'STREETS.DAT';
  const kDeliveredStreets = '/delivered/STREETS.DAT';
  const kLargestUpload = 1 << 20;  // far above any file the game reads

  const element = id => document.getElementById(id);

  function withText(value, use) {
    const stack = stackSave();
    try {
      const size = lengthBytesUTF8(value) + 1;
      const pointer = stackAlloc(size);
      stringToUTF8(value, pointer, size);
      return use(pointer);
    } finally {
      stackRestore(stack);
    }
  }

  const isSavedGameName = name => withText(name, pointer => Module['_WebIsSavedGameName'](pointer) === 1);
  // The file a saved game's name finds, whatever its case, as the game loads it (saved_game_name.h).
  const savedGameFileFor = name => withText(name, pointer => UTF8ToString(Module['_WebSavedGameFileFor'](pointer)));

  // Why the bytes may not be stored under the name, or '' when they may.
  function uploadRefusal(name, bytes) {
    if (bytes.length > kLargestUpload) {
      return `${name} is refused: it has ${bytes.length} bytes, far more than any file of the game.`;
    }
    HEAPU8.set(bytes, Module['_WebUploadBuffer'](bytes.length));
    return withText(name, pointer => UTF8ToString(Module['_WebUploadRefusal'](pointer)));
  }

  const exists = path => FS.analyzePath(path).exists;

  function sameBytes(a, b) {
    return a.length === b.length && a.every((value, i) => value === b[i]);
  }

  function say(text) {
    element('files-status').textContent = text;
  }

  // Replaces the file through a temporary one, as the game's WriteRecord does, and keeps the play directory.
  async function store(name, bytes) {
    const temporary = kPlay + '.upload-' + Math.random().toString(36).slice(2);
    try {
      FS.writeFile(temporary, bytes);
      FS.rename(temporary, kPlay + name);
    } catch (error) {
      if (exists(temporary)) FS.unlink(temporary);
      return `Storing ${name} failed: ${error.message || error}.`;
    }
    const failure = await Module.persistFiles();
    return failure ? `Storing ${name} in the browser failed: ${failure}.` : '';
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
    const failure = await Module.persistFiles();
    say(failure ? `Deleting ${name} in the browser failed: ${failure}.` : `${name} deleted.`);
    list();
  }

  async function restoreStreets() {
    if (!confirm('Replace the street names of this browser with the delivered ones?')) return;
    const failure = await store(kStreets, FS.readFile(kDeliveredStreets));
    say(failure || 'The delivered street names are back; the game shows them from its next start.');
    list();
  }

  async function upload(files) {
    const reports = [];
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const refusal = uploadRefusal(file.name, bytes);
      if (refusal) {
        reports.push(refusal + ' Nothing was stored.');
        continue;
      }
      // A saved game goes onto the file its name finds, so that one game never has two files.
      const name = file.name === kStreets ? kStreets : savedGameFileFor(file.name);
      if (exists(kPlay + name) && !sameBytes(FS.readFile(kPlay + name), bytes) &&
          !confirm(`Replace ${name} of this browser with the uploaded ${file.name}?`)) {
        continue;
      }
      const failure = await store(name, bytes);
      if (failure) {
        reports.push(failure);
      } else if (name === kStreets) {
        reports.push(`${kStreets} stored; the game shows its names from its next start.`);
      } else {
        const as = name === file.name ? '' : ` as ${name}, the file of that game name whatever its case`;
        reports.push(`${file.name} stored${as}; load it in the game's setup menu.`);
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
    b.addEventListener('click', action);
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
    const names = FS.readdir(kPlay).filter(name => isSavedGameName(name)).sort();
    element('saved-games').replaceChildren(...names.map(name => row(
        name, `${FS.stat(kPlay + name).size} bytes`,
        button('Download', `Save ${name} as a file for the native game`, () => download(name)),
        button('Delete', `Delete ${name} from this browser`, () => remove(name)))));
    element('no-saved-games').hidden = names.length > 0;
    const delivered = exists(kPlay + kStreets) && sameBytes(FS.readFile(kPlay + kStreets), FS.readFile(kDeliveredStreets));
    const restore = button('Restore the delivered names', 'Put back the STREETS.DAT delivered with the game',
                           restoreStreets);
    restore.disabled = delivered;
    element('streets-file').replaceChildren(row(
        kStreets, delivered ? 'the delivered names' : 'names changed in this browser',
        button('Download', 'Save STREETS.DAT as a file for the native game', () => download(kStreets)), restore));
  }

  window.addEventListener('load', () => {
    const dialog = element('files');
    const open = () => {
      if (!runtimeInitialized) return;
      say('');
      list();
      dialog.showModal();
    };
    // Also at the program's end, where a damaged STREETS.DAT can be replaced before starting again.
    element('files-open').addEventListener('click', open);
    element('files-open-at-end').addEventListener('click', open);
    element('files-close').addEventListener('click', () => dialog.close());
    // The keyboard goes back to the game, not to the button that opened the dialog.
    dialog.addEventListener('close', focusScreen);
    element('upload').addEventListener('change', event => {
      upload([...event.target.files]);
      event.target.value = '';
    });
  });
})();
