// The resume point of each tab and the offer to resume the game a closed tab left in play (linked with
// --pre-js; node loads it for tests/web/page_logic_test.js). Each tab keeps its game in a resume point of
// its own, RESUME.<id> in /play (src/flow/resume_point.h), so that two tabs never take each other's: the
// id is kept in the tab's sessionStorage (a reload and a closed tab reopened keep it), and the tab holds
// the Web Lock named after it while it is open. A starting tab takes its own point, else the newest one
// whose lock is free (no open tab plays it), else a new id; one without a point takes over the single
// point of the earlier pages (RESUME.pty and RESUME.nam), once. Without Web Locks every point counts as
// free. The game program claims the point before it starts (src/platform/web/web_resume_offer.cpp).
const resume = (() => {
  const kTabKey = 'propertygame-tab';
  const kLockPrefix = 'propertygame-tab-';
  const kOldPointLock = 'propertygame-old-resume-point';
  // A reloaded tab's last document may hold the tab's lock a moment after the new one asks for it; a
  // duplicated tab's original holds it for good.
  const kOwnLockWaitMs = 1000;
  const kRecordSize = 439;
  const kNameSize = 13;
  const kUnsavedName = 'New';  // the earlier pages' name of a game never saved
  const released = new Map();  // id -> releases the lock held

  // The bytes of a resume point (the record, then the game's name) made of the earlier pages' two files;
  // their game named "New" counts as one never saved.
  function pointOfOld(record, name) {
    const point = new Uint8Array(kRecordSize + kNameSize);
    point.set(record.subarray(0, kRecordSize));
    const text = String.fromCharCode(...name.subarray(1, 1 + name[0]));
    if (name.length > 0 && text !== kUnsavedName) point.set(name.subarray(0, kNameSize), kRecordSize);
    return point;
  }

  // The ids to try for a tab whose own point is missing: the other points', newest first.
  const othersByAge = (points, own) =>
    points.filter(point => point.id !== own).sort((a, b) => b.time - a.time).map(point => point.id);

  // An id no point has.
  function newId(points) {
    const letters = 'abcdefghijklmnopqrstuvwxyz0123456789';
    for (;;) {
      const bytes = crypto.getRandomValues(new Uint8Array(5));
      const id = Array.from(bytes, byte => letters[byte % letters.length]).join('');
      if (!points.some(point => point.id === id)) return id;
    }
  }

  // The words of the offer: the game by its name, or as an unsaved game of its players.
  function offerText(gameName, players, nextRound) {
    const who = players.length > 1 ? `${players.slice(0, -1).join(', ')} and ${players[players.length - 1]}`
                                   : players.join('');
    const game = gameName === '' ? `An unsaved game of ${who}` : `The game "${gameName}" of ${who}`;
    return `${game} was left in play at the end of round ${nextRound - 1}. "Go on" plays on from there, at ` +
           `round ${nextRound}; "New start" opens the setup menu.`;
  }

  // Holds the id's lock while the page is open: resolves to whether it got it, waiting for it at most
  // waitMs (0: not at all).
  function hold(id, waitMs) {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(resolve => {
      const options = {ifAvailable: waitMs === 0};
      if (waitMs > 0) {
        const abort = new AbortController();
        setTimeout(() => abort.abort(), waitMs);
        options.signal = abort.signal;
      }
      navigator.locks.request(kLockPrefix + id, options, lock => {
        resolve(lock !== null);
        return lock === null ? null : new Promise(release => released.set(id, release));
      }).catch(() => resolve(false));
    });
  }

  function release(id) {
    if (released.has(id)) released.get(id)();
    released.delete(id);
  }

  // Runs work while holding the lock of that name (at once without Web Locks).
  const whileHolding = (name, work) => (navigator.locks ? navigator.locks.request(name, work) : work());

  function storedPoints() {
    const points = [];
    for (const name of FS.readdir(playNames.kPlay)) {
      const id = playNames.resumeIdOf(name);
      if (id !== null) points.push({id, time: FS.stat(playNames.pathOf(name)).mtime.getTime()});
    }
    return points;
  }

  // The id this tab kept, or null.
  function ownId() {
    let id = null;
    try {
      id = sessionStorage.getItem(kTabKey);
    } catch (error) {
      return null;  // storage refused: the tab has no id to keep
    }
    return id !== null && playNames.resumeIdOf(playNames.resumeFileOf(id)) === id ? id : null;
  }

  function keepId(id) {
    try {
      sessionStorage.setItem(kTabKey, id);
    } catch (error) {
      console.error('The tab\'s id could not be kept:', error);
    }
  }

  // Makes the earlier pages' single point (if another tab has not already) the point of this tab's file.
  function takeOldPoint(file) {
    const record = playNames.pathOf(playNames.kOldResumeRecord);
    const name = playNames.pathOf(playNames.kOldResumeName);
    const present = () => FS.analyzePath(record).exists && FS.analyzePath(name).exists;
    if (!present()) return Promise.resolve();
    return whileHolding(kOldPointLock, async () => {
      await playFiles.refresh();
      if (!present()) return;
      FS.writeFile(playNames.pathOf(file), pointOfOld(FS.readFile(record), FS.readFile(name)));
      FS.unlink(record);
      FS.unlink(name);
      await playFiles.persist();
    });
  }

  // Asked for as this script runs, while the program is still fetched and started: the lock of the id the
  // tab kept, or of a new one (isNew).
  const early = typeof window === 'undefined' ? null : (() => {
    const kept = ownId();
    const id = kept !== null ? kept : newId([]);
    return {id, isNew: kept === null, held: hold(id, kept !== null ? kOwnLockWaitMs : 0)};
  })();

  // Chooses this tab's resume point -> a promise of its file's name below /play. A new id where no point
  // is kept is the tab's without waiting for its lock (the browser's first answer takes some 20 ms, and
  // the first frame waited for it): no other tab looks for a point before it is stored, and the lock is
  // held long before this tab stores one.
  async function claim() {
    const points = storedPoints();
    const alone = early.isNew && points.length === 0;
    let id = (alone || (await early.held)) ? early.id : null;
    if (id === null || !points.some(point => point.id === id)) {
      for (const other of othersByAge(points, id)) {
        if (await hold(other, 0)) {
          if (id !== null) release(id);
          id = other;
          break;
        }
      }
    }
    if (id === null) {
      id = newId(points);
      await hold(id, 0);
    }
    keepId(id);
    const file = playNames.resumeFileOf(id);
    if (!points.some(point => point.id === id)) {
      await takeOldPoint(file)
          .catch(error => console.error('The earlier pages\' resume point was not taken over:', error));
    }
    return file;
  }

  // Resolves to whether the game goes on.
  const offer = (gameName, players, nextRound) => new Promise(resolve => {
    const dialog = document.getElementById('resume');
    document.getElementById('resume-text').textContent = offerText(gameName, players, nextRound);
    const choose = goOn => {
      dialog.onclose = null;
      dialog.close();
      webPage.focusScreen();
      resolve(goOn);
    };
    document.getElementById('resume-go-on').onclick = () => choose(true);
    document.getElementById('resume-new').onclick = () => choose(false);
    dialog.onclose = () => choose(false);  // Escape
    dialog.showModal();
    document.getElementById('resume-go-on').focus();
  });

  return {claim, offer, offerText, pointOfOld, othersByAge};
})();
if (typeof module === 'object') module.exports = resume;
