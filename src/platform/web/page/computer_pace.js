// The bar's "Fast computer" (linked with --pre-js): the computer players' turns at a quarter of their
// pauses, the choice kept for the next visit. Only the pauses change, never what the computer does. In a
// room the pauses count on the log's clock, so every device keeps the usual pace and the button is off.
// The kept choice is read once the page has loaded, after the first frame, which would otherwise wait for
// the page's first read of localStorage (a millisecond): the program starts at the usual pace and is told
// the choice then, long before its computer players' first pause.
const computerPace = (() => {
  const kStoredChoice = 'propertygame-fast-computer';
  const kFastPercent = 25;
  const kUsualPercent = 100;
  let loaded = false;

  function chosenFast() {
    try {
      return localStorage.getItem(kStoredChoice) === '1';
    } catch (error) {
      return false;
    }
  }

  const inRoom = () => room.active();

  function show(fast) {
    const button = document.getElementById('computer-pace');
    button.disabled = inRoom();
    button.setAttribute('aria-pressed', String(fast && !inRoom()));
  }

  function choose(fast) {
    try {
      if (fast) {
        localStorage.setItem(kStoredChoice, '1');
      } else {
        localStorage.removeItem(kStoredChoice);
      }
    } catch (error) {
      console.warn('The pace is not kept for the next visit:', error);
    }
    show(fast);
    programExports.setComputerPace(fast ? kFastPercent : kUsualPercent);
  }

  window.addEventListener('load', () => {
    loaded = true;
    const fast = chosenFast();
    show(fast);
    if (fast && !inRoom() && webPage.running()) programExports.setComputerPace(kFastPercent);
    const button = document.getElementById('computer-pace');
    button.addEventListener('click', webPage.pageScript(() => choose(!chosenFast())));
  });

  return {
    percent: () => (loaded && chosenFast() && !inRoom() ? kFastPercent : kUsualPercent),
    // Shows the choice again (the page left its room).
    show: () => show(chosenFast()),
  };
})();
