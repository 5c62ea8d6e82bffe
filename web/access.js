// The lesson without seeing the screen: the program's description of what it
// shows, as lines of the live region #description (screen readers read each
// new line; the Beschreibung button shows them beside the picture), and its
// sound, played through WebAudio. Browsers let a page make sound only after
// a key, click or tap on it: no audio context exists before one.
(function () {
  'use strict';
  const page = window.Module.resonanzPage;
  const canvas = document.getElementById('screen');
  const description = document.getElementById('description');
  const describeButton = document.getElementById('describe-toggle');
  const soundButton = document.getElementById('sound-toggle');

  // ---- The description. The log keeps the newest lines; a screen reader
  // has long read the older ones.
  const kLinesKept = 400;
  page.describe = line => {
    const p = document.createElement('p');
    p.textContent = line;
    description.appendChild(p);
    while (description.childElementCount > kLinesKept) description.firstElementChild.remove();
    if (description.classList.contains('shown')) description.scrollTop = description.scrollHeight;
  };
  describeButton.addEventListener('click', () => {
    const shown = description.classList.toggle('shown');
    description.classList.toggle('visually-hidden', !shown);
    describeButton.setAttribute('aria-pressed', String(shown));
    if (shown) description.scrollTop = description.scrollHeight;
    canvas.focus({ preventScroll: true });
  });

  // ---- The sound. The program hands over the samples of each plot step;
  // they are gathered into pieces of about a tenth of a second and each
  // piece is scheduled right after the one before. When the program stops
  // making sound (at " Weiter ?") the rest is played at once; when it runs
  // ahead of the card, the newest samples are dropped, so that what is heard
  // stays with the picture.
  const kPieceSamples = 2048;
  const kLeadIn = 0.05;        // seconds of silence before a piece after a pause
  const kMostAhead = 0.35;     // seconds scheduled ahead at most
  const sound = {
    on: new URLSearchParams(location.search).get('sound') === 'on',
    context: null,
    next: 0,
    rate: 22050,
    piece: [],
    flushTimer: 0,
    scheduled: 0,
  };
  page.sound = sound;

  function showSoundButton() {
    soundButton.setAttribute('aria-pressed', String(sound.on));
  }
  // Only ever called from a key, click or tap: the browser lets the context run.
  function startAudio() {
    if (!sound.context) {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      sound.context = new AudioContextClass();
    }
    if (sound.context.state === 'suspended') sound.context.resume().catch(() => {});
  }
  function playPiece() {
    clearTimeout(sound.flushTimer);
    sound.flushTimer = 0;
    const samples = sound.piece;
    sound.piece = [];
    const context = sound.context;
    if (!sound.on || !context || context.state !== 'running' || samples.length === 0) return;
    const now = context.currentTime;
    if (sound.next < now + 0.01) sound.next = now + kLeadIn;
    if (sound.next > now + kMostAhead) return;
    const buffer = context.createBuffer(1, samples.length, sound.rate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) data[i] = samples[i] / 32768;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start(sound.next);
    sound.next += buffer.duration;
    sound.scheduled += samples.length;
  }
  page.playSound = (samples, rate) => {
    if (!sound.on || !sound.context) return;  // nothing is kept for later
    sound.rate = rate;
    for (let i = 0; i < samples.length; ++i) sound.piece.push(samples[i]);
    if (sound.piece.length >= kPieceSamples) playPiece();
    else if (!sound.flushTimer) sound.flushTimer = setTimeout(playPiece, 100);
  };
  function setSound(on) {
    sound.on = on;
    if (on) startAudio();
    else sound.piece = [];
    if (window.Module._resonanz_set_sound) window.Module._resonanz_set_sound(on ? 1 : 0);
    showSoundButton();
  }
  soundButton.addEventListener('click', () => {
    setSound(!sound.on);
    canvas.focus({ preventScroll: true });
  });
  // With sound=on in the address the program makes its sound from the start;
  // the page plays it from the first key, click or tap.
  const firstGesture = () => { if (sound.on) startAudio(); };
  for (const type of ['keydown', 'pointerdown', 'touchend'])
    document.addEventListener(type, firstGesture, true);
  showSoundButton();
})();
