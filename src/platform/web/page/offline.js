// The game's page kept for visits without network (linked with --pre-js): registers sw.js, the service
// worker the build writes (src/platform/web/offline/sw.js.in), once the first frame is shown so that it
// does not slow the first visit. A new build is taken as soon as the browser has it: the page reloads at
// once while nothing was typed on this visit (or the program has ended), else the bar's "New version"
// button reloads it.
const offline = (() => {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return {kept: false};
  // A controller when the page opens means the page was kept: a change of controller then is a new build.
  const kept = Boolean(navigator.serviceWorker.controller);
  let typed = false;
  document.addEventListener('keydown', () => {
    typed = true;
  }, {capture: true});
  pageKeys.onGiven(() => {
    typed = true;
  });

  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!kept) return;
    if (!typed || webPage.ended()) {
      location.reload();
      return;
    }
    document.getElementById('new-version').hidden = false;
  });

  const kFirstFrameWaitMs = 5000;
  function register() {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('The page is not kept offline:', error));
  }
  window.addEventListener('load', () => {
    document.getElementById('new-version').addEventListener('click', () => location.reload());
    const since = performance.now();
    const wait = setInterval(() => {
      if (!webPage.firstFrameShown() && performance.now() - since < kFirstFrameWaitMs) return;
      clearInterval(wait);
      register();
    }, 100);
  });
  // kept: whether the page was served by the service worker.
  return {kept};
})();
