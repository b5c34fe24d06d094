// The one interface between a program built for the browser and its page (linked with --pre-js after the
// page's other scripts): every call the program makes into the page, as Module's entries and emscripten's
// hooks, and every export of the program the page calls, as programExports. The EM_JS bodies of
// src/platform/web and src/platform/webtext call only the Module entries below; a page's scripts call the
// program only through programExports. An entry of a part a page does not have (the editor's page has no
// gameScreen) is never called there.
//
// The page's parts, each one object of its script (src/platform/web/page, src/platform/webtext/page):
//   playNames, playStorage, programCode  inline in the head: names of /play, IndexedDB's read, the .wasm
//   webPage (web_page.js)            view, focus, notes, the page's failures, the program's end
//   pageKeys (page_keys.js)          keydown to the program, the wait for a key
//   playChanges, playFiles           /play loaded from IndexedDB and written back
//   gameScreen, speaker              the game's screen, screenshots, full screen; its square wave
//   filesRules, filesPage            the Files dialog: its rules, its page
//   keypad, resume, offline          the touch keypad, the resume offer, the service worker
//   questionWords                    the screen in words under it, for a screen reader
//   computerPace                     the bar's "Fast computer"
//   room                             online play: the "Online" dialog, the room's WebSocket to the relay
//   qrCode (qr_code.js)              the QR code of a room's link in the "Online" dialog
//   editorStreets, editorKeypad      the editor's STREETS.DAT merge; its touch keypad
//   editorPage                       the editor's text screen

// The program's exports (EXPORTED_FUNCTIONS, EMSCRIPTEN_KEEPALIVE).
const programExports = (() => {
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

  return {
    // WebKeyDown (web_key_queue.cpp): a keydown's key and code names and its modifiers (1 Shift, 2 Ctrl,
    // 4 Alt, 8 Meta, 16 AltGraph, 32 a repeat) -> the verdict: bit 0 the browser must not act on the key,
    // the bits above it a WebKeyAction for the page (pageKeys.setAction). In a room WebRoomKeyDown
    // (web_room.cpp), which gives the key's bytes to the relay (Module.roomKey).
    keyDown: (key, code, modifiers) => {
      const keyDown = typeof room !== 'undefined' && room.active() ? '_WebRoomKeyDown' : '_WebKeyDown';
      return withText(key, keyText => withText(code, codeText => Module[keyDown](keyText, codeText, modifiers)));
    },
    // WebRoomEntry (web_room.cpp, the game's page): an entry's line of the room's log, in the relay's order.
    roomEntry: text => withText(text, pointer => Module['_WebRoomEntry'](pointer)),
    // WebRoomJoined: the relay welcomed this device: the room's last sequence then, the device's id.
    roomJoined: (last, device) => withText(device, pointer => Module['_WebRoomJoined'](last, pointer)),
    // WebIsSavedGameName (upload_exports.cpp, the game's page): whether a name is a saved game's file name.
    // WebSetComputerPace (web_computer_pace.cpp, the game's page): the computer players' pauses in per cent
    // of the usual, from their next pause on.
    setComputerPace: percent => Module['_WebSetComputerPace'](percent),
    isSavedGameName: name =>
        withText(name, (pointer, length) => Module['_WebIsSavedGameName'](pointer, length) === 1),
    // WebSavedGameFileFor: the file name of /play that loading finds for a saved game's name, whatever its
    // case.
    savedGameFileFor: name =>
        withText(name, (pointer, length) => UTF8ToString(Module['_WebSavedGameFileFor'](pointer, length))),
    // WebUploadBuffer and WebUploadRefusal: why the bytes may not be stored under the name, or ''.
    uploadRefusal: (name, bytes) => {
      HEAPU8.set(bytes, Module['_WebUploadBuffer'](bytes.length));
      return withText(name, (pointer, length) => UTF8ToString(Module['_WebUploadRefusal'](pointer, length)));
    },
  };
})();

// --- The program's calls into the page (EM_JS and EM_ASYNC_JS) ---

// web_play_directory.cpp: copies a file of the program's file system (from, to: paths); logs a failure.
Module.copyFile = (from, to) => playFiles.copyFile(from, to);
// web_play_directory.cpp: what /play holds now counts as stored (after the delivered STREETS.DAT is put).
Module.playDirectoryLoaded = () => playFiles.directoryLoaded();
// web_play_directory.cpp: the names below /play kept in IndexedDB that could not be loaded (an array).
Module.unloadedPlayEntries = () => playFiles.unloaded();
// sync_directory.cpp (awaited): stores the changes of /play -> a promise of 0, 101 for a full storage,
// 5 for another failure. {restoreOnFailure: true} also puts back what the storage keeps after a failure.
Module.persistFiles = options => playFiles.persist(options);
// sync_directory.cpp (awaited): loads into /play what other tabs stored meanwhile -> a promise.
Module.refreshFiles = () => playFiles.refresh();
// web_key_queue.cpp (awaited): waits for a key -> a promise of 1 (a key came) or 0 (timeoutMs passed;
// negative: no timeout).
Module.waitForKey = timeoutMs => pageKeys.waitForKey(timeoutMs);
// web_key_queue.cpp: a key came: ends the wait at once.
Module.wakeKeyWait = () => pageKeys.wakeKeyWait();
// web_program_end.cpp: the program ended with the text; the page shows it with what was printed.
Module.showProgramEnd = text => webPage.showEnd(text);
// web_host.cpp: opens canvas#screen -> whether it has a 2D context.
Module.openScreen = () => gameScreen.open();
// web_host.cpp: the screen closes (the speaker stops).
Module.closeScreen = () => gameScreen.close();
// web_host.cpp: rgba, a view of the program's memory, width x height pixels, is the screen now.
Module.showPixels = (rgba, width, height) => gameScreen.showPixels(rgba, width, height);
// web_host.cpp: the speaker sounds a square wave of hertz, until stopTone.
Module.startTone = hertz => speaker.startTone(hertz);
Module.stopTone = () => speaker.stopTone();
// web_host.cpp: the keys that answer the question the game waits for (key names with spaces between; ''
// while it asks nothing), their words (a line a key, '' where a key has none), and for a text answer (a
// name, maxLength > 0) the character codes it takes, low to high, at most maxLength of them, the first
// made a capital when capitalFirst is 1.
Module.showQuestion = (keys, words, low, high, maxLength, capitalFirst) => keypad.showQuestion(
    keys ? keys.split(' ') : [], words.split('\n'),
    maxLength > 0 ? {low, high, maxLength, capitalFirst: capitalFirst === 1} : null);
// web_host.cpp: the screen in words, when they change: {message, deed, dip, turn, dice}, each part's
// lines joined by '\n' ('' for none): the message panel, the title deed, the lucky dip, whose turn it is,
// the dice.
Module.showWords = words => questionWords.show(words);
// web_computer_pace.cpp: the computer players' pace chosen on the page, in per cent of the usual.
Module.computerPace = () => computerPace.percent();
// web_room.cpp (awaited): joins the room of the page's address -> a promise of 1 (the relay welcomed this
// device) or 0 (the page plays alone).
Module.joinRoom = () => room.joinRoom();
// web_room.cpp (awaited): waits for the next entry of the room's log -> a promise; wakeRoomEntryWait ends
// the wait (an entry was given).
Module.waitForRoomEntry = () => room.waitForEntry();
Module.wakeRoomEntryWait = () => room.wakeEntryWait();
// web_room.cpp: the game waits for the relay's time to pass relayMs (ms since 1970): a tick is asked for.
Module.roomWantsTick = relayMs => room.wantTick(relayMs);
// web_room.cpp: a key byte typed on this device, an input of the room's log.
Module.roomKey = byte => room.key(byte);
// web_room.cpp: this device's state hash (8 hexadecimal digits) after the round.
Module.roomHash = (round, hash) => room.hash(round, hash);
// web_room.cpp: the room as the game stands: catching up (1), whose turn it is on another device ('' for
// none), the players (lines of the number, the device or '', the name, "in" or "out", split by tabs).
Module.showRoom = (catchingUp, turn, players) => room.show(catchingUp === 1, turn, players);
// web_room.cpp: this device's state differed from the room's at the end of a round (its number).
Module.roomOutOfStep = round => room.outOfStep(round);
// web_resume_offer.cpp (awaited): chooses this tab's resume point -> a promise of its file's name below
// /play.
Module.claimResumePoint = () => resume.claim();
// web_resume_offer.cpp (awaited): offers to go on with the game (its name, '' for one never saved; its
// players' names) at round nextRound -> a promise of whether it goes on.
Module.offerResume = (gameName, players, nextRound) => resume.offer(gameName, players, nextRound);
// web_text_host.cpp: the editor's text screen: its 640 x 400 RGBA image (a view of the program's memory),
// the cursor's column and row (1-based), its first and last pixel rows in the cell, its colour (0xRRGGBB),
// and the screen's text.
Module.showTextScreen = (image, column, row, firstRow, lastRow, colour, text) =>
    editorPage.showTextScreen(image, column, row, firstRow, lastRow, colour, text);

// --- Emscripten's hooks ---

// Before main: /play is made and loaded from IndexedDB (the program waits for it). The embedded files'
// loader has its own step there already.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => playFiles.enter());
// What the program prints (a line) is shown at its end.
Module.print = line => webPage.print(line);
// The program stopped (what: why): its end shows it.
Module.onAbort = what => webPage.showEnd('The program stopped: ' + what);
// The .wasm compiled from the page's head (compile_program.js), made an instance here with the imports
// emscripten gives. A failure ends the program with its reason shown, as emscripten's own does. A page
// without that script (one of an older version still in the browser's cache) gets emscripten's own fetch
// and compile.
if (typeof programCode !== 'undefined') {
  Module.instantiateWasm = (imports, receiveInstance) => {
    programCode.compiled.then(compiled => WebAssembly.instantiate(compiled, imports))
        .then(instance => receiveInstance(instance),
              error => abort(`its code could not be loaded (${error.message || error})`));
    return {};
  };
}
