// The names of the play directory's entries, shared by the storage's reading in the page's head
// (play_storage.js, after this script, both inline) and the page's scripts. Needs no browser: node loads it
// for tests/web/page_logic_test.js.
const playNames = (() => {
  const kPlay = '/play';

  // A file that a save or an upload writes first and renames; one left behind is a closed tab's.
  const isTemporaryName = name => name.startsWith('.save-') || name.startsWith('.upload-');

  // The name below /play that a key of the database stands for, or null when it stands for none.
  function playNameOf(key) {
    if (typeof key !== 'string' || !key.startsWith(kPlay + '/')) return null;
    const name = key.slice(kPlay.length + 1);
    const parts = name.split('/');
    return parts.every(part => part !== '' && part !== '.' && part !== '..' && !part.includes('\0')) ? name : null;
  }

  // The key (and path in the program's file system) of a name below /play.
  const pathOf = name => kPlay + '/' + name;

  // Whether a stray temporary file is what the key stands for (a file of that name in any folder).
  const isTemporaryKey = key => {
    const name = playNameOf(key);
    return name !== null && isTemporaryName(name.split('/').pop());
  };

  // The resume points (src/flow/resume_point.h): one a tab, "RESUME." and the tab's id of five small letters
  // and digits; the one point of the earlier pages was two files, the record and the game's name.
  const kOldResumeRecord = 'RESUME.pty';
  const kOldResumeName = 'RESUME.nam';
  const resumeFileOf = id => 'RESUME.' + id;
  const resumeIdOf = name => {
    const match = /^RESUME\.([a-z0-9]{5})$/.exec(name);
    return match ? match[1] : null;
  };

  return {kPlay, isTemporaryName, isTemporaryKey, playNameOf, pathOf, kOldResumeRecord, kOldResumeName, resumeFileOf,
          resumeIdOf};
})();
if (typeof module === 'object') module.exports = playNames;
