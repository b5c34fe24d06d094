// The screen in words (section#question-words, aria-live polite, linked with --pre-js): what the message
// panel says, the title deed, the lucky dip, whose turn it is and the dice, as the program gives them
// (web_host.cpp through program_api.js). Each part is a paragraph of its own, changed only when its words
// change, so that a screen reader speaks what is new rather than the whole section again.
const questionWords = (() => {
  const parts = ['message', 'deed', 'dip', 'turn', 'dice'];
  const paragraphs = new Map();

  function paragraph(section, part) {
    let shown = paragraphs.get(part);
    if (!shown) {
      shown = document.createElement('p');
      shown.className = 'words-' + part;
      shown.hidden = true;
      section.append(shown);
      paragraphs.set(part, shown);
    }
    return shown;
  }

  return {
    // words: {message, deed, dip, turn, dice}, each its lines joined by '\n'.
    show: words => {
      const section = document.getElementById('question-words');
      if (!section) return;
      for (const part of parts) {
        const shown = paragraph(section, part);
        const text = words[part] || '';
        if (shown.textContent === text) continue;
        shown.textContent = text;
        shown.hidden = text === '';
      }
    },
  };
})();
