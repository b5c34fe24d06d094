// The keyboard of a program built for the browser, shared by both pages (linked with --pre-js): keydown
// events and the keys a page gives (the keypad's) go to the program's WebKeyDown, whose verdict may take
// the event from the browser or run one of the page's own actions; the program's wait for a key.
const pageKeys = (() => {
  const actions = new Map();  // WebKeyAction's number -> the page's action
  const givenListeners = [];
  let keyWaiter = null;

  function modifiersOf(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
           (altGraph ? 16 : 0) | (event.repeat ? 32 : 0);
  }

  // Passes a keydown event (or one like it: key, code) to the program; returns its verdict.
  const pass = event => programExports.keyDown(event.key || '', event.code || '', modifiersOf(event));

  // A key the page gives on its own (a tap): the program gets it as a keydown of that key name.
  function give(key) {
    if (!webPage.running()) return;
    for (const listener of givenListeners) listener(key);
    pass({key, code: ''});
  }

  document.addEventListener('keydown', event => {
    if (!webPage.running() || event.isComposing) return;
    if (document.querySelector('dialog[open]')) return;  // the page's own dialog has the keyboard
    const verdict = pass(event);
    if (verdict & 1) event.preventDefault();
    const action = actions.get(verdict >> 1);
    if (action) webPage.pageScript(action)();
  });

  // The wait of the program for a key: resolves to 1 when a key comes, to 0 after the timeout
  // (milliseconds; negative: none).
  const waitForKey = timeoutMs => new Promise(resolve => {
    let timer = null;
    keyWaiter = () => {
      keyWaiter = null;
      if (timer !== null) clearTimeout(timer);
      resolve(1);
    };
    if (timeoutMs >= 0) {
      timer = setTimeout(() => {
        keyWaiter = null;
        resolve(0);
      }, timeoutMs);
    }
  });

  return {
    give,
    waitForKey,
    wakeKeyWait: () => {
      if (keyWaiter) keyWaiter();
    },
    // The page's action for a WebKeyAction of the program (1 screenshot, 2 full screen).
    setAction: (number, action) => actions.set(number, action),
    // Called with each key the page gives, before the program has it.
    onGiven: listener => givenListeners.push(listener),
  };
})();
