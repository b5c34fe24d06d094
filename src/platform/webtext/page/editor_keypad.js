// The street editor page's keypad for touch screens (linked with --pre-js before editor_page.js): shown
// where the main pointer is coarse, and from the bar's "Keypad" button everywhere. It offers the keys of
// the editor's prompt on the screen: the block letters A to P and Quit (Q), the street numbers 1 to 4, or
// at the new name a text field for the device's own keyboard with Backspace and Enter. Its keys reach the
// program as keydowns of those key names, as the physical keys do.
const editorKeypad = (() => {
  const kLetters = 'ABCDEFGHIJKLMNOP'.split('');
  const kPrompts = {
    letter: {keys: [...kLetters, 'Q'], columns: 6},
    street: {keys: ['1', '2', '3', '4'], columns: 4},
    name: {keys: ['Backspace', 'Enter'], columns: 2},
    none: {keys: [], columns: 1},
  };
  const kLabels = {Q: 'Quit', Backspace: '\u232b', Enter: 'Enter'};
  const kNames = {Q: 'Quit (Q)', Backspace: 'Backspace'};

  const element = id => document.getElementById(id);
  const state = {prompt: 'none', typed: []};  // typed: the field's characters the program took

  // The editor tells its host nothing of its prompts (TextHost only reads keys), so a prompt is known by
  // its fixed text standing before the cursor, at its place: a name being typed cannot pass for one.
  const kPromptTexts = [
    {prompt: 'letter', row: 11, column: 34, text: 'First Letter', whole: true},
    {prompt: 'street', row: 18, column: 34, text: 'Select 1 - 4', whole: true},
    {prompt: 'name', row: 20, column: 32, text: 'Name', whole: false},
  ];
  function promptOf(text, column, row) {
    const before = (text.split('\n')[row - 1] || '').slice(0, column - 1);
    const found = kPromptTexts.find(known => {
      const prompt = ' '.repeat(known.column - 1) + known.text;
      return known.row === row && (known.whole ? before.trimEnd() === prompt : before.startsWith(prompt));
    });
    return found ? found.prompt : 'none';
  }

  // Gives the program a keydown of that key name; whether it took a key byte from it (a character that
  // code page 437 lacks gives none).
  function give(key) {
    return webPage.running() && (programExports.keyDown(key, '', 0) & 1) === 1;
  }

  function keyButton(key) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key';
    button.dataset.key = key;
    button.textContent = kLabels[key] || key;
    if (kNames[key]) button.setAttribute('aria-label', kNames[key]);
    return button;
  }

  function showKeys() {
    const {keys, columns} = kPrompts[state.prompt];
    const shown = element('keypad-keys');
    shown.replaceChildren(...keys.map(keyButton));
    shown.style.setProperty('--columns', String(columns));
  }

  function clearField() {
    element('keypad-field').value = '';
    state.typed = [];
  }

  // The field opens the device's keyboard: focused within the tap that leads to the name (a phone opens
  // its keyboard only then), or when the name is asked.
  function openField() {
    const form = element('keypad-text');
    if (!form.hidden) return;
    form.hidden = false;
    element('keypad-field').focus({preventScroll: true});
  }

  function closeField() {
    const form = element('keypad-text');
    if (form.hidden) return;
    form.hidden = true;
    if (document.activeElement === element('keypad-field')) webPage.focusScreen();
  }

  // From editorPage: the screen shown at a wait for a key, with the cursor's column and row.
  function showPrompt(text, column, row) {
    const prompt = promptOf(text, column, row);
    if (prompt === state.prompt) return;
    state.prompt = prompt;
    if (prompt !== 'name') clearField();
    if (element('keypad').hidden) return;
    showKeys();
    if (prompt === 'name') {
      openField();
    } else {
      closeField();
    }
  }

  // Each input event gives the program the field's change: Backspaces for what went, then the new
  // characters; one the program does not take leaves the field, which so holds the name as typed.
  function fieldInput() {
    const field = element('keypad-field');
    const now = Array.from(field.value);
    let same = 0;
    while (same < now.length && same < state.typed.length && now[same] === state.typed[same]) ++same;
    for (let i = same; i < state.typed.length; ++i) give('Backspace');
    state.typed.length = same;
    for (const character of now.slice(same)) {
      if (give(character)) state.typed.push(character);
    }
    if (state.typed.join('') !== field.value) field.value = state.typed.join('');
  }

  function enterName() {
    give('Enter');
    clearField();
  }

  function tapped(key) {
    if (state.prompt === 'street') openField();
    if (key === 'Enter' && state.prompt === 'name') return enterName();
    if (give(key) && key === 'Backspace' && state.prompt === 'name') {
      state.typed.pop();
      element('keypad-field').value = state.typed.join('');
    }
  }

  function setShown(shown) {
    document.body.classList.toggle('keypad-shown', shown);
    element('keypad').hidden = !shown;
    element('keypad-toggle').setAttribute('aria-pressed', String(shown));
    if (shown) {
      showKeys();
      if (state.prompt === 'name') openField();
    } else {
      closeField();
    }
  }

  webPage.whenLoaded(() => {
    const keypad = element('keypad');
    // A tap gives its key at once; it is the keypad's own, so the page does not take the focus back to
    // the screen from the field.
    keypad.addEventListener('click', event => {
      event.stopPropagation();
      const button = event.target.closest('button.key');
      if (button) tapped(button.dataset.key);
    });
    const field = element('keypad-field');
    // The field's keys are its own: the page's listener would give them a second time.
    field.addEventListener('keydown', event => {
      event.stopPropagation();
      if (event.key === 'Enter' && !event.isComposing) {
        event.preventDefault();
        enterName();
      }
    });
    field.addEventListener('input', fieldInput);
    element('keypad-text').addEventListener('submit', event => {
      event.preventDefault();
      enterName();
    });
    element('keypad-toggle').addEventListener('click', event => {
      setShown(keypad.hidden);
      if (!element('keypad-text').hidden) event.stopPropagation();  // the field keeps the focus it was given
    });
    setShown(window.matchMedia('(pointer: coarse)').matches);
  });

  return {showPrompt};
})();
