// The offer to resume the game a closed tab left in play (linked with --pre-js): the game program asks it
// before it starts (src/platform/web/web_resume_offer.cpp) when the play directory keeps a resume point.
const resume = {
  // Resolves to whether the game goes on.
  offer: (gameName, nextRound) => new Promise(resolve => {
    const dialog = document.getElementById('resume');
    document.getElementById('resume-text').textContent =
        `The game "${gameName}" was left in play. "Go on" plays its round ${nextRound} from where round ` +
        `${nextRound - 1} ended; "New start" opens the setup menu.`;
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
  }),
};
