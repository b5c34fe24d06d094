// One page of the game's site at a time works on the play directory (linked with --pre-js into the game's
// and the editor's pages). Each page loads its own copy of the files from IndexedDB and writes the whole
// copy back on every save (IDBFS's syncfs), so two pages open at once would delete or undo each other's
// files. A page therefore holds the lock "play-directory" while it lives, and starts only once it has it;
// until then it says why it waits, and it goes on by itself when the other page is closed.

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  if (!navigator.locks) return;
  addRunDependency('play-lock');
  let notice = null;
  const waiting = setTimeout(() => {
    notice = document.createElement('p');
    notice.id = 'play-lock-notice';
    notice.setAttribute('role', 'status');
    notice.textContent = 'The game or the street editor is open in another tab or window of this browser. ' +
                         'Close it, and this page starts by itself.';
    document.body.append(notice);
  }, 500);
  navigator.locks.request('play-directory', () => {
    clearTimeout(waiting);
    if (notice) notice.remove();
    removeRunDependency('play-lock');
    return new Promise(() => {});  // held until the page goes
  });
});
