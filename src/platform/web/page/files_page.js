// The "Files" dialog of the game's page (linked with --pre-js), by the rules of files_rules.js: the saved
// games and STREETS.DAT of the play directory, listed with download, upload and delete, and the entries of
// the storage the game cannot use (unreadable ones, a folder under a file's name) with delete. An upload is
// judged by the game's own checks (src/platform/web/upload_exports.cpp) under the very name it is stored
// under, and stored whole or not at all; after a failed store the list shows what the storage still holds.
//
// The program reads a file only while it loads a game or starts, and JavaScript runs only while the
// program waits for a key: a change made here reaches the game the next time it opens the file.

const filesPage = (() => {
  const kPlay = '/play/';
  const kStreets = filesRules.kStreets;
  const kDeliveredStreets = '/delivered/STREETS.DAT';

  const element = id => document.getElementById(id);

  const exists = path => FS.analyzePath(path).exists;
  const isRegularFile = path => {
    const here = FS.analyzePath(path);
    return here.exists && FS.isFile(here.object.mode);
  };

  function say(text) {
    element('files-status').textContent = text;
  }

  const persist = () => playFiles.persist({restoreOnFailure: true});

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
    return failure ? `${name} was not stored: ${filesRules.storageFailure(failure)}.` : '';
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
    say(failure ? `${name} was not deleted: ${filesRules.storageFailure(failure)}.` : `${name} deleted.`);
    list();
  }

  async function removeEntry(name) {
    if (!confirm(`Delete ${name} from this browser?`)) return;
    const failure = await playFiles.deleteEntry(name);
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
    const tooLarge = filesRules.sizeRefusal(file.name, file.size);
    if (tooLarge) return tooLarge;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const refusal = programExports.uploadRefusal(file.name, bytes);
    if (refusal) return refusal + ' Nothing was stored.';
    const name = filesRules.targetName(file.name, programExports.savedGameFileFor);
    const path = kPlay + name;
    if (exists(path) && !(isRegularFile(path) && filesRules.sameBytes(FS.readFile(path), bytes)) &&
        !confirm(`Replace ${name} of this browser with the uploaded ${file.name}?`)) {
      return `${file.name} was not stored: the ${name} in this browser is kept.`;
    }
    const failure = await store(name, bytes);
    return failure || filesRules.storedReport(file.name, name);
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
    b.addEventListener('click', webPage.pageScript(action));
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
    const isSavedGame = name => programExports.isSavedGameName(name) && isRegularFile(kPlay + name);
    const names = FS.readdir(kPlay).filter(isSavedGame).sort();
    element('saved-games').replaceChildren(...names.map(name => row(
        name, `${FS.stat(kPlay + name).size} bytes`,
        button('Download', `Save ${name} as a file for the native game`, () => download(name)),
        button('Delete', `Delete ${name} from this browser`, () => remove(name)))));
    element('no-saved-games').hidden = names.length > 0;

    const streets = kPlay + kStreets;
    const delivered =
        isRegularFile(streets) && filesRules.sameBytes(FS.readFile(streets), FS.readFile(kDeliveredStreets));
    const restore = button('Restore the delivered names', 'Put back the STREETS.DAT delivered with the game',
                           restoreStreets);
    restore.disabled = delivered;
    const readable = isRegularFile(streets);
    const streetsButtons = [restore];
    if (readable) {
      streetsButtons.unshift(
          button('Download', 'Save STREETS.DAT as a file for the native game', () => download(kStreets)));
    }
    const note = filesRules.streetsNote(readable, delivered);
    element('streets-file').replaceChildren(row(kStreets, note, ...streetsButtons));

    // What the storage keeps that the game cannot use: unreadable entries, and folders among the files.
    const odd = playFiles.unloaded().map(name => [name, 'cannot be read']);
    for (const name of FS.readdir(kPlay).filter(name => name !== '.' && name !== '..').sort()) {
      if (!isRegularFile(kPlay + name)) odd.push([name, 'a folder, not a file']);
    }
    element('odd-entries').replaceChildren(...odd.map(([name, note]) => row(
        name, note, button('Delete', `Delete ${name} from this browser`, () => removeEntry(name)))));
    element('odd-entries-part').hidden = odd.length === 0;
  }

  // Opens the dialog once the program runs.
  function open() {
    if (!runtimeInitialized) return;
    say('');
    element('files').showModal();
    list();
  }

  window.addEventListener('load', () => {
    const dialog = element('files');
    // Also at the program's end, where a damaged STREETS.DAT can be replaced before starting again.
    element('files-open').addEventListener('click', webPage.pageScript(open));
    element('files-open-at-end').addEventListener('click', webPage.pageScript(open));
    element('files-close').addEventListener('click', () => dialog.close());
    // The keyboard goes back to the game, not to the button that opened the dialog.
    dialog.addEventListener('close', webPage.focusScreen);
    element('upload').addEventListener('change', webPage.pageScript(event => {
      const files = [...event.target.files];
      event.target.value = '';
      return upload(files);
    }));
  });
  return {open};
})();
