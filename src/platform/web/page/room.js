// Online play (linked with --pre-js): the bar's "Online" and its dialog, and the room the page's address
// names (#room=CODE). In a room the page keeps the WebSocket to the relay (relay/README.md): it joins with
// the device's key kept for the room, hands the program every entry of the room's log, and gives the relay
// the device's keys in place of the program; closed, it joins again from the last entry it has and gives
// again the inputs not yet acknowledged.
const room = (() => {
  const kCode = /^[A-Za-z0-9_-]{22,43}$/;
  const kKeyPrefix = 'propertygame-room-key-';
  const kReopen = 'propertygame-online-open';
  const kOutOfStepPrefix = 'propertygame-out-of-step-';
  const kFirstRetryMs = 250;
  const kLongestRetryMs = 8000;
  // Closes after which a new join would be refused again.
  const kRefusals = new Set([4400, 4401, 4413]);

  // A secret of 128 random bits in URL-safe letters (22 of them).
  function secret() {
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    return btoa(String.fromCharCode(...bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The room code of an address (its #room=CODE) or of a code alone; null for neither.
  function codeIn(text) {
    const trimmed = String(text).trim();
    if (kCode.test(trimmed)) return trimmed;
    const found = /[#&]room=([^&\s]*)/.exec(trimmed);
    return found && kCode.test(found[1]) ? found[1] : null;
  }

  const code = codeIn(location.hash);
  let alone = code === null;
  let relayUrl = null;
  let socket = null;
  let welcomed = false;     // this connection's join was answered
  let everWelcomed = false;
  let refused = '';
  let retryMs = kFirstRetryMs;
  let lastSequence = 0;
  let device = '';
  let joined = null;        // resolves joinRoom's promise
  const unacknowledged = new Map();  // id -> the input, in the order given
  const idPrefix = secret().slice(0, 8);
  let inputs = 0;
  let entryWaiter = null;
  let tickId = null;
  let tickTimer = null;
  let relayAhead = 0;  // the relay's clock less the page's, at the last entry
  const devices = [];  // in the order of their first entry
  let players = [];    // {number, device ('' for any device), name, out}
  let turn = '';
  let catchingUp = false;

  const element = id => document.getElementById(id);

  function deviceKey() {
    try {
      let key = localStorage.getItem(kKeyPrefix + code);
      if (!key) {
        key = secret();
        localStorage.setItem(kKeyPrefix + code, key);
      }
      return key;
    } catch (error) {
      console.warn('The device key is not kept for the next visit:', error);
      if (!deviceKey.unkept) deviceKey.unkept = secret();
      return deviceKey.unkept;
    }
  }

  const linkOf = roomCode => `${location.origin}${location.pathname}${location.search}#room=${roomCode}`;

  function enter(roomCode) {
    try {
      sessionStorage.setItem(kReopen, '1');
    } catch (error) {
      // The dialog is not opened again after the reload.
    }
    location.hash = `room=${roomCode}`;
    location.reload();
  }

  function leave() {
    history.replaceState(null, '', `${location.pathname}${location.search}`);
    location.reload();
  }

  function say(text) {
    element('online-status').textContent = text;
  }

  function showBar() {
    const status = element('room-status');
    const text = refused || (catchingUp ? 'Catching up' : turn);
    status.textContent = text;
    status.hidden = alone || text === '';
    element('keypad').classList.toggle('others-turn', !alone && turn !== '');
    element('room-turn').textContent = turn;
    element('room-turn').hidden = alone || turn === '';
  }

  // A person's player that another device plays, or that no device plays yet (a loaded game), may be
  // taken over: for a device gone for good. The first tap asks again, so that a stray one takes nothing.
  const mayTakeOver = player => player.device !== device && !player.out && player.name !== '' &&
                                !player.name.startsWith('[');

  function takeOverButton(player) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'online-take-over';
    button.textContent = `Take over ${player.name}`;
    button.addEventListener('click', () => {
      if (button.dataset.armed !== '1') {
        button.dataset.armed = '1';
        button.textContent = `Sure? Take over ${player.name}`;
        return;
      }
      give({take: player.number});
      say(`${player.name} is played on this device once the room has it.`);
    });
    return button;
  }

  function deviceItem(label, own) {
    const item = document.createElement('li');
    const names = own.map(player => player.name);
    item.append(`${label}: ${names.length ? names.join(', ') : 'no player'}`);
    for (const player of own.filter(mayTakeOver)) item.append(' ', takeOverButton(player));
    return item;
  }

  function showDevices() {
    const items = devices.map(id => deviceItem(id === device ? 'This device' : `Device ${id.slice(0, 6)}`,
                                               players.filter(player => player.device === id)));
    const anyones = players.filter(player => player.device === '');
    if (anyones.length) items.push(deviceItem('Any device', anyones));
    element('online-devices').replaceChildren(...items);
  }

  function showDialog() {
    element('online-alone').hidden = !alone;
    element('online-room').hidden = alone;
    if (!alone) element('online-link').value = linkOf(code);
    if (!alone) qrCode.show(element('online-qr'), linkOf(code));
    showDevices();
  }

  function open() {
    showDialog();
    const dialog = element('online');
    if (!dialog.open) dialog.showModal();
  }

  // The relay cannot be had: the program plays alone.
  function playAlone(why) {
    alone = true;
    say(why);
    computerPace.show();
    showBar();
    open();
    if (joined) joined(0);
    joined = null;
    return 0;
  }

  function send(input) {
    if (socket && welcomed) socket.send(JSON.stringify(input));
  }

  // An input of the log under a new id, kept until the relay acknowledges it; returns the id.
  function give(input) {
    const id = idPrefix + (inputs++).toString(36);
    const framed = Object.assign({}, input, {id});
    unacknowledged.set(id, framed);
    send(framed);
    return id;
  }

  function received(text) {
    let frame;
    try {
      frame = JSON.parse(text);
    } catch (error) {
      return;
    }
    if ('k' in frame) {
      lastSequence = frame.s;
      relayAhead = frame.t - Date.now();
      if (!devices.includes(frame.d)) {
        devices.push(frame.d);
        showDevices();
      }
      programExports.roomEntry(text);
    } else if ('ack' in frame) {
      unacknowledged.delete(frame.ack);
      if (frame.ack === tickId) tickId = null;
    } else if ('device' in frame) {
      device = frame.device;
      welcomed = true;
      retryMs = kFirstRetryMs;
      programExports.roomJoined(frame.last, device);
      if (!everWelcomed && frame.last === 0) give({tick: true});  // the start-up seed's time
      everWelcomed = true;
      for (const input of unacknowledged.values()) send(input);
      say('Playing in this room.');
      if (joined) joined(1);
      joined = null;
    }
  }

  function connect() {
    welcomed = false;
    try {
      socket = new WebSocket(relayUrl);
    } catch (error) {
      playAlone(`The relay cannot be reached (${error.message}): playing alone.`);
      return;
    }
    socket.addEventListener('open', () =>
      socket.send(JSON.stringify({join: code, device: deviceKey(), after: lastSequence})));
    socket.addEventListener('message', event => received(String(event.data)));
    socket.addEventListener('close', event => {
      socket = null;
      welcomed = false;
      if (!everWelcomed) {
        playAlone('The relay cannot be reached: playing alone.');
      } else if (kRefusals.has(event.code)) {
        refused = 'The relay refused this page';
        say(`The relay refused this page: ${event.reason}`);
        showBar();
      } else {
        say('The relay is out of reach: joining again...');
        setTimeout(connect, retryMs);
        retryMs = Math.min(retryMs * 2, kLongestRetryMs);
      }
    });
  }

  // The program's join (awaited): 1 once the relay welcomed this device, 0 when the page plays alone.
  async function joinRoom() {
    if (alone) return 0;
    showBar();
    try {
      const answer = await fetch('relay.json', {cache: 'no-store'});
      if (!answer.ok) throw new Error(`relay.json: ${answer.status}`);
      relayUrl = (await answer.json()).url;
      if (typeof relayUrl !== 'string') throw new Error('relay.json names no url');
    } catch (error) {
      return playAlone(`The relay cannot be reached (${error.message}): playing alone.`);
    }
    return new Promise(resolve => {
      joined = resolve;
      connect();
    });
  }

  window.addEventListener('hashchange', () => {
    if (codeIn(location.hash) !== code) location.reload();
  });

  window.addEventListener('load', () => {
    element('online-open').addEventListener('click', webPage.pageScript(open));
    element('online-close').addEventListener('click', () => element('online').close());
    element('online-new').addEventListener('click', () => {
      const roomCode = secret();
      element('online-link').value = linkOf(roomCode);
      enter(roomCode);
    });
    element('online-join-form').addEventListener('submit', event => {
      event.preventDefault();
      const roomCode = codeIn(element('online-join-code').value);
      if (roomCode) {
        enter(roomCode);
      } else {
        say('That is not a room link: paste the whole link, or its code.');
      }
    });
    element('online-copy').addEventListener('click', async () => {
      try {
        await navigator.clipboard.writeText(linkOf(code));
        say('The link is copied.');
      } catch (error) {
        element('online-link').select();
        say('Copy the link from the field.');
      }
    });
    element('online-leave').addEventListener('click', leave);
    let reopen = false;
    try {
      reopen = sessionStorage.getItem(kReopen) === '1';
      sessionStorage.removeItem(kReopen);
    } catch (error) {
      reopen = false;
    }
    if (reopen && !alone) open();
  });

  return {
    active: () => !alone,
    joinRoom,
    // The program's wait for an entry of the log: resolves when the page has given one.
    waitForEntry: () => new Promise(resolve => {
      entryWaiter = resolve;
    }),
    wakeEntryWait: () => {
      const waiter = entryWaiter;
      entryWaiter = null;
      if (waiter) waiter();
    },
    // A key byte typed on this device; typed during another device's turn it waits in the log for this
    // device's next question, as a key typed ahead waits at one keyboard.
    key: byte => {
      if (!refused) give({key: byte});
    },
    hash: (round, hash) => give({hash, round}),
    // The game waits for the relay's time to pass relayMs: one tick asked for at a time, given when the
    // relay's clock is about there.
    wantTick: relayMs => {
      if (tickId !== null || tickTimer !== null || !everWelcomed) return;
      tickTimer = setTimeout(() => {
        tickTimer = null;
        tickId = give({tick: true});
      }, Math.max(0, relayMs - (Date.now() + relayAhead)));
    },
    show: (nowCatchingUp, nowTurn, playersText) => {
      catchingUp = nowCatchingUp;
      turn = nowTurn;
      players = playersText.split('\n').filter(line => line).map(line => {
        const [number, by, name, out] = line.split('\t');
        return {number: Number(number), device: by, name, out: out === 'out'};
      });
      showBar();
      showDevices();
    },
    // Found out of step at the end of round: the log is played again from its start, unless that was
    // done already and the same round or an earlier one came out of step again.
    outOfStep: round => {
      refused = 'Out of step with the room';
      showBar();
      const mark = kOutOfStepPrefix + code;
      let replayedAt = 0;
      try {
        replayedAt = Number(sessionStorage.getItem(mark)) || 0;
        sessionStorage.setItem(mark, String(round));
      } catch (error) {
        replayedAt = round;  // without the mark, never a loop of reloads
      }
      if (replayedAt !== 0 && round <= replayedAt) {
        say(`Out of step with the room at round ${round}, also when played again: this device stopped. ` +
            'A game loaded from a file that differs on this device does that. "Leave" plays alone.');
        return;
      }
      say('Out of step with the room: playing the log again from its start.');
      setTimeout(() => location.reload(), 2000);
    },
    // The devices of the room's entries so far, this one's id among them.
    devices: () => devices.slice(),
  };
})();
