// The game page's keypad for touch screens (linked with --pre-js): shown where the main
// pointer is coarse, and from the bar's "Keypad" button everywhere. Its keys are KeyboardEvent key names
// given to the program through pageKeys, as the physical keys are. First and large come the keys that
// answer the question on the screen (showQuestion, from the web host's Asking); "More keys" opens
// every other key. At a name, a text field opens the device's own keyboard: what is typed there reaches
// the program as typed keys, Enter as Enter and a deletion as Backspace.
const keypad = (() => {
  const kLabels = {Backspace: '\u232b', Enter: 'Enter', Escape: 'Esc', Tab: 'Tab', ' ': 'Space',
                   ArrowUp: '\u2191', ArrowDown: '\u2193', ArrowLeft: '\u2190', ArrowRight: '\u2192'};
  const kMoreKeys = ['1 2 3 4 5 6 7 8 9 0', 'Q W E R T Y U I O P', 'A S D F G H J K L', 'Z X C V B N M',
                     '+ - . , / * = Space', 'Escape Tab Backspace Enter',
                     'ArrowLeft ArrowUp ArrowDown ArrowRight Home End PageUp PageDown Insert Delete',
                     'F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12'];
  const kShownKey = 'keypadShown';

  const element = id => document.getElementById(id);
  const state = {question: {keys: ['Enter'], text: false}, lowerCase: false, typed: []};
  const give = key => pageKeys.give(key);

  function keyButton(key, label) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key';
    button.dataset.key = key;
    button.textContent = label || kLabels[key] || key;
    if (!label && kLabels[key] && key.length > 1) button.setAttribute('aria-label', key);
    return button;
  }

  // The keys of the question: Enter goes on at the round's end (with + - X beside it) and at the winner.
  function showAnswerKeys() {
    if (element('keypad').hidden) return;  // shown from the question when the keypad opens
    const {keys, text} = state.question;
    const goesOn = keys[0] === 'Enter';
    const answer = element('keypad-answer');
    answer.replaceChildren(...keys.map(key => keyButton(key, goesOn && key === 'Enter' ? 'Go on' : undefined)));
    const n = keys.length;
    answer.style.setProperty('--columns', String(n <= 4 ? n : n % 3 === 0 && n <= 12 ? 3 : n <= 10 ? 5 : 4));
    element('keypad-text').hidden = !text;
  }

  function showMoreKeys() {
    const rows = kMoreKeys.map(row => {
      const div = document.createElement('div');
      div.className = 'row';
      div.append(...row.split(' ').map(name => {
        const key = name === 'Space' ? ' ' : name;
        const typed = key.length === 1 && state.lowerCase ? key.toLowerCase() : key;
        return keyButton(typed);
      }));
      return div;
    });
    const shift = keyButton('', state.lowerCase ? 'ABC' : 'abc');
    shift.id = 'keypad-case';
    rows[rows.length - 1].prepend(shift);
    element('keypad-more').replaceChildren(...rows);
  }

  function layoutChanged() {
    requestAnimationFrame(webPage.drawView);
  }

  function setShown(shown, remember) {
    document.body.classList.toggle('keypad-shown', shown);
    element('keypad').hidden = !shown;
    showAnswerKeys();
    element('keypad-toggle').setAttribute('aria-pressed', String(shown));
    if (remember) {
      try {
        localStorage.setItem(kShownKey, shown ? '1' : '0');
      } catch (error) {
        // Not kept for the next visit.
      }
    }
    layoutChanged();
  }

  // The field's text as code points; each input event gives the program the difference, so that the
  // device keyboard's corrections and word suggestions arrive as Backspaces and characters.
  function fieldInput() {
    const field = element('keypad-field');
    const now = Array.from(field.value);
    let same = 0;
    while (same < now.length && same < state.typed.length && now[same] === state.typed[same]) ++same;
    for (let i = same; i < state.typed.length; ++i) give('Backspace');
    for (const character of now.slice(same)) give(character === '\n' ? 'Enter' : character);
    state.typed = now;
  }

  function clearField() {
    element('keypad-field').value = '';
    state.typed = [];
  }

  function showQuestion(keys, text) {
    const wasText = state.question.text;
    state.question = {keys: keys.split(' '), text};
    showAnswerKeys();
    const field = element('keypad-field');
    if (text && !wasText) {
      clearField();
      if (!element('keypad').hidden && window.matchMedia('(pointer: coarse)').matches) field.focus();
    } else if (!text && document.activeElement === field) {
      webPage.focusScreen();
    }
  }

  window.addEventListener('load', () => {
    // A tap gives its key at once (touch-action: manipulation leaves no delay); the speaker may sound
    // from a tap on.
    element('keypad').addEventListener('click', event => {
      const button = event.target.closest('button');
      if (!button) return;
      if (button.id === 'keypad-more-toggle') {
        const more = element('keypad-more');
        if (!more.firstChild) showMoreKeys();
        more.hidden = !more.hidden;
        button.setAttribute('aria-expanded', String(!more.hidden));
        return;
      }
      if (button.id === 'keypad-case') {
        state.lowerCase = !state.lowerCase;
        showMoreKeys();
        return;
      }
      const key = button.dataset.key;
      if (key === undefined) return;
      give(key);
      // The field follows what the program was given.
      if (state.question.text && key === 'Enter') clearField();
      if (state.question.text && key === 'Backspace') {
        state.typed.pop();
        element('keypad-field').value = state.typed.join('');
      }
    });
    const field = element('keypad-field');
    // The field's keys are its own: the page's listener would give them twice.
    field.addEventListener('keydown', event => {
      event.stopPropagation();
      if (event.isComposing || event.keyCode === 229) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        give('Enter');
        clearField();
      } else if (event.key === 'Backspace' && field.value === '') {
        give('Backspace');
      }
    });
    field.addEventListener('input', fieldInput);
    element('keypad-text').addEventListener('submit', event => {
      event.preventDefault();
      give('Enter');
      clearField();
    });
    element('keypad-toggle').addEventListener('click', () => setShown(element('keypad').hidden, true));
    let remembered = null;
    try {
      remembered = localStorage.getItem(kShownKey);
    } catch (error) {
      remembered = null;
    }
    const shown = remembered === null ? window.matchMedia('(pointer: coarse)').matches : remembered === '1';
    if (shown) setShown(true, false);
  });

  return {showQuestion};
})();
