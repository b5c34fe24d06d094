// The game page's keypad for touch screens (linked with --pre-js): shown where the main pointer is
// coarse, and from the bar's "Keypad" button everywhere. Its keys are KeyboardEvent key names given to the
// program through pageKeys, as the physical keys are. First and large come the keys that answer the
// question the game waits for, with their words (showQuestion, from the web host, which reads them from
// the question table); while it asks nothing the keypad is dimmed and takes no taps, so that no tap
// answers a question not yet asked. "More keys" (in the bar) opens every other key in their place. At a
// name, a text field opens the device's own keyboard: what is typed there reaches the program as typed
// keys, Enter as Enter and a deletion as Backspace, and the field shows what the game keeps of it.
const keypad = (() => {
  const kLabels = {Backspace: '\u232b', Enter: 'Enter', Escape: 'Esc', Tab: 'Tab', ' ': 'Space',
                   ArrowUp: '\u2191', ArrowDown: '\u2193', ArrowLeft: '\u2190', ArrowRight: '\u2192',
                   PageUp: 'PgUp', PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del'};
  const kNames = {' ': 'Space', Backspace: 'Backspace', ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left',
                  ArrowRight: 'Right', PageUp: 'Page up', PageDown: 'Page down'};
  const kMoreKeys = ['1 2 3 4 5 6 7 8 9 0', 'Q W E R T Y U I O P', 'A S D F G H J K L', 'Z X C V B N M',
                     '+ - . , / * = Space', 'Escape Tab Backspace Enter',
                     'ArrowLeft ArrowUp ArrowDown ArrowRight Home End PageUp PageDown Insert Delete',
                     'F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12'];
  const kShownKey = 'keypadShown';
  // The answer keys' sizes (CSS pixels): the least a finger needs, the most a row takes, the gap, and the
  // type of a key's character and of a key's words, at most.
  const kLeast = 44;
  const kTallest = 96;
  const kGap = 6;
  const kLabelMargin = 10;  // a label's room to the key's edges, both sides
  const kCharacterFont = 24;
  const kWordFont = 18;

  const element = id => document.getElementById(id);
  // typed: what the game keeps of the name so far; field: what the field held at its last input.
  const state = {question: {keys: [], words: [], text: null}, lowerCase: false, typed: [], field: []};
  const give = key => pageKeys.give(key);
  const asked = () => state.question.keys.length > 0;
  const deletes = () => state.question.keys.includes('Backspace');

  function keyButton(key, word) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key';
    button.dataset.key = key;
    button.textContent = word || kLabels[key] || key;
    if (!word && kLabels[key] && key.length > 1) button.setAttribute('aria-label', kNames[key] || key);
    if (key === ' ') button.setAttribute('aria-label', 'Space');
    return button;
  }

  let measure = null;
  function textWidth(text, size) {
    measure = measure || document.createElement('canvas').getContext('2d');
    measure.font = `${size}px monospace`;
    return measure.measureText(text).width;
  }

  // The columns that give the keys the most room: each key at least a finger wide and tall, its label
  // at its size where the key is wide enough, smaller (to 60 %) where not; the number pad in rows of
  // three; the fewest rows among equals. None fits: the widest keys, and the grid scrolls. Returns the
  // columns and the labels' scale.
  function layoutFor(buttons, width, height) {
    const n = buttons.length;
    const widest = Math.max(...buttons.map(button => Number(button.dataset.width)));
    let best = null;
    for (let columns = 1; columns <= n; ++columns) {
      const rows = Math.ceil(n / columns);
      const across = (width - (columns - 1) * kGap) / columns;
      const down = Math.min(kTallest, (height - (rows - 1) * kGap) / rows);
      const scale = Math.min(1, (across - kLabelMargin) / widest);
      if (across < kLeast || down < kLeast || scale < 0.6) continue;
      const inThrees = n % 3 === 0 && n > 6 && columns % 3 === 0;  // the number pad's rows stay whole
      const score = Math.min(across, 1.6 * down) * scale * scale * (inThrees ? 2 : 1);
      if (!best || score >= best.score) best = {columns, scale, score};
    }
    if (best) return best;
    const columns = Math.max(1, Math.min(n, Math.floor((width + kGap) / (kLeast + kGap))));
    const across = (width - (columns - 1) * kGap) / columns;
    return {columns, scale: Math.max(0.6, Math.min(1, (across - kLabelMargin) / widest))};
  }

  // The answer grid's columns and its labels' size. The labels are measured here, where the keypad is
  // shown, and only once: the page's first measure of text takes milliseconds, and the first frame is
  // painted only once the question asked with it is shown.
  function fitAnswerKeys() {
    const answer = element('keypad-answer');
    const buttons = [...answer.children];
    if (buttons.length === 0 || answer.hidden || element('keypad').hidden) return;
    for (const button of buttons) {
      if (!button.dataset.width) {
        button.dataset.width = String(Math.ceil(textWidth(button.textContent, Number(button.dataset.font))));
      }
    }
    answer.style.setProperty('--columns', '1');
    answer.style.setProperty('--rows', '1');
    const {columns, scale} = layoutFor(buttons, answer.clientWidth, answer.clientHeight);
    answer.style.setProperty('--columns', String(columns));
    answer.style.setProperty('--rows', String(Math.ceil(buttons.length / columns)));
    for (const button of buttons) button.style.fontSize = `${Math.floor(Number(button.dataset.font) * scale)}px`;
  }

  // The keys of the question, or those of the last one, dimmed, while nothing is asked.
  function showAnswerKeys() {
    const pad = element('keypad');
    const {keys, words, text} = state.question;
    pad.classList.toggle('idle', !asked());
    pad.inert = !asked();
    element('keypad-more-toggle').classList.toggle('idle', !asked());
    if (!asked()) return;
    const answer = element('keypad-answer');
    answer.replaceChildren(...keys.map((key, k) => {
      const button = keyButton(key, words[k]);
      button.dataset.font = String(Array.from(button.textContent).length <= 2 ? kCharacterFont : kWordFont);
      return button;
    }));
    element('keypad-text').hidden = !text;
    if (text) element('keypad-field').maxLength = text.maxLength;
    fitAnswerKeys();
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
    shift.setAttribute('aria-label', state.lowerCase ? 'Capitals' : 'Small letters');
    rows[rows.length - 1].prepend(shift);
    element('keypad-more').replaceChildren(...rows);
  }

  function showMore(shown) {
    const more = element('keypad-more');
    if (shown && !more.firstChild) showMoreKeys();
    more.hidden = !shown;
    element('keypad-answer').hidden = shown;
    const toggle = element('keypad-more-toggle');
    toggle.setAttribute('aria-expanded', String(shown));
    toggle.textContent = shown ? 'Answer keys' : 'More keys';
    if (!shown) fitAnswerKeys();
  }

  function layoutChanged() {
    requestAnimationFrame(() => {
      webPage.drawView();
      fitAnswerKeys();
    });
  }

  function setShown(shown, remember) {
    document.body.classList.toggle('keypad-shown', shown);
    element('keypad').hidden = !shown;
    element('keypad-more-toggle').hidden = !shown;
    element('keypad-toggle').setAttribute('aria-pressed', String(shown));
    if (remember) {
      try {
        localStorage.setItem(kShownKey, shown ? '1' : '0');
      } catch (error) {
        // Not kept for the next visit.
      }
    }
    showAnswerKeys();
    layoutChanged();
  }

  // What the game keeps of a character typed at the question's text answer (see TextRule in
  // src/screen/question_table.h), or null when it ignores it.
  function kept(character) {
    const rule = state.question.text;
    const code = character.codePointAt(0);
    if (code < rule.low || code > rule.high || state.typed.length >= rule.maxLength) return null;
    return rule.capitalFirst && state.typed.length === 0 ? character.toUpperCase() : character;
  }

  function showTyped() {
    element('keypad-field').value = state.typed.join('');
    state.field = state.typed.slice();
  }

  // The field's text as code points; each input gives the program the difference from what the field
  // held, so that the device keyboard's corrections and word suggestions arrive as Backspaces and
  // characters. The field then shows what the game keeps (during a composition, once it ends).
  function fieldInput(event) {
    if (!state.question.text) return;
    const field = element('keypad-field');
    const now = Array.from(field.value);
    let same = 0;
    while (same < now.length && same < state.field.length && now[same] === state.field[same]) ++same;
    for (let i = same; i < state.field.length && deletes() && state.typed.length > 0; ++i) {
      give('Backspace');
      state.typed.pop();
    }
    for (const character of now.slice(same)) {
      if (character === '\n') continue;
      const keep = kept(character);
      give(character);
      if (keep !== null) state.typed.push(keep);
    }
    if (event.isComposing) {
      state.field = now;
    } else {
      showTyped();
    }
  }

  function clearField() {
    state.typed = [];
    showTyped();
  }

  // The answer given: Enter, typed or tapped.
  function enter() {
    give('Enter');
    clearField();
  }

  // keys and words: arrays of the keys of the question the game waits for (none: it asks nothing) and of
  // their words; text: the characters of a text answer (TextRule), or null.
  function showQuestion(keys, words, text) {
    const wasText = Boolean(state.question.text);
    const field = element('keypad-field');
    const typing = document.activeElement === field;
    state.question = {keys, words, text};
    showAnswerKeys();  // inert while nothing is asked, which takes the focus from the field
    if (text && !wasText) {
      clearField();
      if (!element('keypad').hidden && window.matchMedia('(pointer: coarse)').matches) {
        field.focus({preventScroll: true});
      }
    } else if (!text && typing) {
      field.blur();
      webPage.focusScreen();
    }
  }

  window.addEventListener('resize', () => requestAnimationFrame(fitAnswerKeys));
  window.addEventListener('load', () => {
    const pad = element('keypad');
    // A key tapped keeps the focus where it was: the field keeps the device's keyboard open.
    const keepFocus = event => {
      if (event.target.closest('button')) event.preventDefault();
    };
    pad.addEventListener('mousedown', keepFocus);
    const moreToggle = element('keypad-more-toggle');
    moreToggle.addEventListener('mousedown', keepFocus);
    moreToggle.addEventListener('click', event => {
      event.stopPropagation();
      if (asked()) showMore(element('keypad-more').hidden);
    });
    // A tap gives its key at once (touch-action: manipulation leaves no delay); the speaker may sound
    // from a tap on.
    // The keypad's own: the page does not take the focus back to the screen from the field.
    pad.addEventListener('click', event => {
      event.stopPropagation();
      const button = event.target.closest('button');
      if (!button || !asked()) return;
      if (button.id === 'keypad-case') {
        state.lowerCase = !state.lowerCase;
        showMoreKeys();
        return;
      }
      const key = button.dataset.key;
      if (key === undefined) return;
      if (!state.question.text) {
        give(key);
      } else if (key === 'Enter') {
        enter();
      } else if (key === 'Backspace') {
        give(key);
        if (deletes()) state.typed.pop();
        showTyped();
      } else {
        const keep = key.length === 1 ? kept(key) : null;
        give(key);
        if (keep !== null) state.typed.push(keep);
        showTyped();
      }
    });
    const field = element('keypad-field');
    // The field's keys are its own: the page's listener would give them twice.
    field.addEventListener('keydown', event => {
      event.stopPropagation();
      if (event.isComposing || event.keyCode === 229) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        enter();
      }
    });
    field.addEventListener('input', fieldInput);
    field.addEventListener('compositionend', () => {
      if (state.question.text) showTyped();
    });
    element('keypad-text').addEventListener('submit', event => {
      event.preventDefault();
      enter();
    });
    element('keypad-toggle').addEventListener('click', event => {
      setShown(element('keypad').hidden, true);
      if (document.activeElement === field) event.stopPropagation();  // the field keeps its focus
    });
    let remembered = null;
    try {
      remembered = localStorage.getItem(kShownKey);
    } catch (error) {
      remembered = null;
    }
    const shown = remembered === null ? window.matchMedia('(pointer: coarse)').matches : remembered === '1';
    setShown(shown, false);
  });

  return {showQuestion};
})();
