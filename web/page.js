// The page's side of the program: the canvas's size, full screen, the focus,
// the keypad, the picture handed over by the web device, the downloads, the
// gate of the browser tests and the end screen. Module is set up here before
// the program's own script runs.
(function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const box = document.getElementById('box');
  const stage = document.getElementById('stage');
  const end = document.getElementById('end');
  // A change of the way the picture is drawn takes a whole new picture,
  // maybe of another size.
  const picture = window.resonanzPicture(canvas, () => layout());

  // ---- The canvas's size. The program draws the picture at the canvas's
  // own pixels, the largest 4:3 rectangle of the box in device pixels, so
  // the browser never scales it: `area` tells the program the box's size in
  // device pixels, the canvas takes the size of the picture it is handed,
  // and its CSS size is that in CSS pixels. On the 2D canvas a display of
  // two or more device pixels per CSS pixel takes whole multiples of the
  // canvas's pixels instead (`area.ratio` is then the canvas's pixels per
  // CSS pixel; see picture.js).
  const area = { width: 0, height: 0, ratio: 1 };
  function fitCanvas() {
    for (const c of picture.canvases()) {
      c.style.width = canvas.width / area.ratio + 'px';
      c.style.height = canvas.height / area.ratio + 'px';
    }
  }
  function layout() {
    const r = box.getBoundingClientRect();
    area.ratio = picture.pixelRatio(window.devicePixelRatio || 1);
    area.width = Math.max(1, Math.floor(r.width * area.ratio + 1e-6));
    area.height = Math.max(1, Math.floor(r.height * area.ratio + 1e-6));
    fitCanvas();
    if (window.Module && Module.resonanzWake) Module.resonanzWake();
  }
  // The box changes with the window, full screen, and the help below it
  // (the links of the downloads); the ratio with the zoom and the display.
  new ResizeObserver(layout).observe(box);
  // The help's text in whole lines: the room the help leaves it, cut down to
  // a whole number of lines, so that no line stands half in view.
  const help = document.getElementById('help');
  const helpText = document.getElementById('help-text');
  function fitHelp() {
    helpText.style.maxHeight = '';
    const line = parseFloat(getComputedStyle(helpText).lineHeight);
    const room = helpText.clientHeight;
    // No line at all where the lesson's row takes the room (a long notice).
    const lines = Math.max(0, Math.floor(room / line + 1e-6));
    const fitted = line > 0 && helpText.scrollHeight > room + 1 ? lines * line + 'px' : '';
    helpText.style.maxHeight = fitted;
  }
  // Outside the observer's own turn: the height it sets changes the sizes
  // the observer watches.
  let helpFitting = false;
  const helpObserver = new ResizeObserver(() => {
    if (helpFitting) return;
    helpFitting = true;
    requestAnimationFrame(() => { helpFitting = false; fitHelp(); });
  });
  helpObserver.observe(help);
  helpObserver.observe(document.getElementById('lesson'));
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
      .addEventListener('change', () => { layout(); watchRatio(); }, { once: true });
  }
  watchRatio();
  layout();
  // ---- end of the canvas's size

  // Full screen, also where the browser has only the webkit-prefixed API
  // (Safari on iPads before iPadOS 16.4); `full` on the stage says that it is.
  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }
  function toggleFullscreen() {
    // The prefixed calls, and some older unprefixed ones, return no promise.
    const refused = done => { if (done && done.catch) done.catch(() => {}); };
    if (fullscreenElement()) {
      if (document.exitFullscreen) refused(document.exitFullscreen());
      else if (document.webkitExitFullscreen) document.webkitExitFullscreen();
    } else if (stage.requestFullscreen) {
      refused(stage.requestFullscreen());
    } else if (stage.webkitRequestFullscreen) {
      stage.webkitRequestFullscreen();
    }
    canvas.focus();
  }
  const markFullscreen = () => stage.classList.toggle('full', fullscreenElement() === stage);
  document.addEventListener('fullscreenchange', markFullscreen);
  document.addEventListener('webkitfullscreenchange', markFullscreen);
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.addEventListener('keydown', event => {
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullscreen();
    }
  });
  // The right button belongs to the program; keys go to the canvas.
  for (const element of [canvas, ...document.querySelectorAll('#side button')])
    element.addEventListener('contextmenu', event => event.preventDefault());
  // The save buttons leave the focus on the canvas.
  for (const element of document.querySelectorAll('#side .save'))
    element.addEventListener('mousedown', event => event.preventDefault());
  canvas.addEventListener('mousedown', () => canvas.focus());
  canvas.addEventListener('touchstart', () => canvas.focus());
  canvas.focus();

  // The focus comes back to the picture after a click or a tap anywhere but
  // on a control; a hint over the help says when the keys go nowhere.
  const kControls = 'button, a[href], input, select, textarea, summary';
  function backToPicture(event) {
    if (event.target instanceof Element && event.target.closest(kControls)) return;
    if (String(window.getSelection() || '') !== '') return;  // text being selected
    canvas.focus({ preventScroll: true });
  }
  document.addEventListener('click', backToPicture, true);
  document.addEventListener('mouseup', backToPicture, true);
  document.addEventListener('touchend', backToPicture, true);
  // Keys go nowhere while no element has the focus (a button with the
  // focus shows its own ring), and while the window has lost it: to another
  // window, or to a panel of the browser's own (its downloads after a
  // download), which leaves the canvas the active element.
  const nothingFocused = () => !document.activeElement || document.activeElement === document.body;
  const showFocus = () => document.body.classList.toggle('unfocused',
    !document.hasFocus() || nothingFocused());
  document.addEventListener('focusin', showFocus);
  document.addEventListener('focusout', () => setTimeout(showFocus, 0));
  window.addEventListener('blur', showFocus);
  // Back in the window, the keys go to the picture again, unless a control
  // has the focus.
  window.addEventListener('focus', () => {
    if (nothingFocused() || document.activeElement === canvas) canvas.focus({ preventScroll: true });
    showFocus();
  });
  // Not every browser says with an event that a panel of its own took the keys.
  setInterval(showFocus, 500);
  showFocus();

  // The keypad types into the picture: each key is handed to the canvas as
  // the browser hands it a key of the keyboard, so the program takes it by
  // the same way. A key acts when pressed (no hover, no click delay) and
  // leaves the focus where it is.
  const keypad = document.getElementById('keypad');
  const kKeypadKeys = {
    Enter: ['Enter', 'Enter'], Esc: ['Escape', 'Escape'], F1: ['F1', 'F1'],
    Backspace: ['Backspace', 'Backspace'], Space: [' ', 'Space'], Up: ['ArrowUp', 'ArrowUp'],
    Down: ['ArrowDown', 'ArrowDown'], Left: ['ArrowLeft', 'ArrowLeft'],
    Right: ['ArrowRight', 'ArrowRight'], '.': ['.', 'Period'], '-': ['-', 'Minus'],
    E: ['E', 'KeyE'],
  };
  function typeKey(name) {
    const [key, code] = kKeypadKeys[name] || [name, 'Digit' + name];
    for (const type of ['keydown', 'keyup'])
      canvas.dispatchEvent(new KeyboardEvent(type, { key, code, bubbles: true, cancelable: true }));
  }
  keypad.addEventListener('pointerdown', event => {
    const key = event.target.closest('[data-key]');
    if (!key || event.button !== 0) return;
    event.preventDefault();
    key.classList.add('pressed');
    typeKey(key.dataset.key);
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
    keypad.addEventListener(type, event => {
      for (const key of keypad.querySelectorAll('.pressed')) key.classList.remove('pressed');
    }, true);
  // No focus, no click, no scrolling or zoom from a key, no menu on a long press.
  keypad.addEventListener('mousedown', event => event.preventDefault());
  keypad.addEventListener('touchstart', event => event.preventDefault(), { passive: false });
  keypad.addEventListener('contextmenu', event => event.preventDefault());

  // The picture: the program hands over its latest frame, scaled to the
  // canvas or for the page to scale (web/picture.js), and the part of it
  // that changed; that part is painted in the next animation frame, at most
  // once per frame.
  const page = {
    framesShown: 0,
    framesPainted: 0,
    firstPaint: null,
    paintMilliseconds: 0,
    pending: null,
    // The screen's rows changed since they last went to the page's scaler.
    screenRows: null,
    lastError: null,
    showPicture(pointer, width, height, x, y, w, h) {
      page.framesShown += 1;
      const before = page.pending;
      if (before && before.width === width && before.height === height) {
        // Not painted yet: the union of both changes.
        const x2 = Math.max(before.x + before.w, x + w), y2 = Math.max(before.y + before.h, y + h);
        x = Math.min(before.x, x);
        y = Math.min(before.y, y);
        w = x2 - x;
        h = y2 - y;
      }
      page.pending = { pointer, width, height, x, y, w, h, frame: page.framesShown };
      if (!page.scheduled) {
        page.scheduled = true;
        requestAnimationFrame(page.paint);
      }
    },
    paint() {
      page.scheduled = false;
      const p = page.pending;
      if (!p) return;
      const began = performance.now();
      page.pending = null;
      let { x, y, w, h } = p;
      if (canvas.width !== p.width || canvas.height !== p.height) {
        picture.resize(p.width, p.height);
        fitCanvas();
        x = 0; y = 0; w = p.width; h = p.height;
      }
      const rows = page.screenRows;
      page.screenRows = null;
      if (p.pointer !== 0)
        picture.put(p.pointer, p.width, p.height, x, y, w, h);
      else if (page.screen && rows)
        picture.drawScaled(page.screen, rows.first, rows.last - rows.first + 1, x, y, w, h);
      else if (page.screen)
        picture.drawScaled(page.screen, 0, 0, x, y, w, h);
      page.framesPainted = p.frame;
      page.paintMilliseconds += performance.now() - began;
      if (page.firstPaint === null) page.firstPaint = performance.now();
    },
    // Whether the program hands over the screen alone (picture.js).
    scalesPicture: () => picture.scales(),
    pictureKind: () => picture.kind(),
    // The screen before scaling (one RGBA pixel per screen pixel), as the
    // program handed it over last, and the rows of it that changed.
    area,
    screen: null,
    showScreen(pointer, width, height, firstRow, rows) {
      const before = page.screen, changed = page.screenRows;
      page.screen = { pointer, width, height };
      let first = firstRow, last = firstRow + rows - 1;
      if (changed && before && before.width === width && before.height === height) {
        first = Math.min(first, changed.first);
        last = Math.max(last, changed.last);
      }
      page.screenRows = { first, last };
    },
    // What the canvas shows; for tests.
    canvasImage: () => picture.image(),
    screenImage() {
      const s = page.screen;
      if (!s) return null;
      const bytes = new Uint8ClampedArray(Module.HEAPU8.buffer, s.pointer, s.width * s.height * 4);
      return new ImageData(bytes.slice(), s.width, s.height);
    },
    showNotice(text) {
      const notice = document.getElementById('notice');
      notice.textContent = text;
      notice.classList.toggle('shown', text !== '');
    },
    showCursor(visible) {
      canvas.style.cursor = visible ? 'default' : 'none';
    },
    // The marker of a pointer moved by keys, at screen pixel (x, y) of a
    // width x height screen; x < 0 takes it away.
    showKeyPointer(x, y, width, height) {
      const marker = document.getElementById('keypointer');
      if (x < 0 || width <= 0 || height <= 0) { marker.style.display = 'none'; return; }
      const c = canvas.getBoundingClientRect(), b = box.getBoundingClientRect();
      marker.style.left = (c.left - b.left + x * c.width / width) + 'px';
      marker.style.top = (c.top - b.top + y * c.height / height) + 'px';
      marker.style.display = 'block';
    },
    encodePng(pointer, width, height) {
      const sheet = document.createElement('canvas');
      sheet.width = width;
      sheet.height = height;
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
      sheet.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
      return new Promise(resolve => sheet.toBlob(blob => {
        if (!blob) { resolve(null); return; }
        blob.arrayBuffer().then(b => resolve(new Uint8Array(b)), () => resolve(null));
      }, 'image/png'));
    },
    // A download, and a link to it beside the lesson's buttons, the latest
    // first, in case the browser holds downloads back.
    offerDownload(name, bytes, mimeType) {
      const url = URL.createObjectURL(new Blob([bytes], { type: mimeType }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.textContent = name;
      document.getElementById('printouts').prepend(link);
      link.click();
    },
    // Whether leaving the page would lose measured points that no saved data
    // file holds (never once the program has ended).
    unsavedPoints() {
      if (page.ended || !window.Module || !Module._resonanz_unsaved_points) return false;
      try { return Module._resonanz_unsaved_points() !== 0; } catch (e) { return false; }
    },
    // Set when the page itself asked before leaving (the language button).
    leaving: false,
    // The program's last word on its error output, if it said one, stands
    // above the page's own.
    showEnd(message, failure) {
      end.textContent = '';
      const lines = message.split(' | ');
      if (page.lastError) lines.unshift(page.lastError);
      for (const line of lines) {
        const p = document.createElement('p');
        p.textContent = line;
        end.appendChild(p);
      }
      // A reload would start from the same address again: a way to start
      // without its settings, in the page's language.
      if (failure && location.search) {
        const { language, texts } = window.resonanzPageTexts;
        const plain = new URL(location.href.split('#')[0].split('?')[0]);
        if (language === 'en') plain.searchParams.set('lang', 'en');
        const link = document.createElement('a');
        link.id = 'start-plain';
        link.href = plain.href;
        link.textContent = texts[language].startPlain;
        const p = document.createElement('p');
        p.appendChild(link);
        end.appendChild(p);
      }
      end.className = failure ? 'failure' : '';
      end.style.display = 'flex';
      canvas.style.visibility = 'hidden';
      page.ended = { message, failure };
    },
  };

  // Lock step for the browser tests (only used with the gate parameter).
  const gate = {
    finished: -1,
    runAt: 0,
    heldAt: 0,
    // `satisfiedAt`: when the run command was satisfied, before the last
    // picture was handed over; `heldAt`: after it; `presentMilliseconds`:
    // the program's time spent handing pictures over, so far.
    satisfiedAt: 0,
    presentMilliseconds: 0,
    // `paintedBefore`: the page's time spent painting until then.
    paintedBefore: 0,
    held(finished, satisfiedAt, presentedAt, presentMilliseconds) {
      gate.paintedBefore = page.paintMilliseconds;
      gate.satisfiedAt = satisfiedAt;
      gate.heldAt = presentedAt;
      gate.presentMilliseconds = presentMilliseconds;
      gate.finished = finished;
    },
    run(kind, count) { gate.runAt = performance.now(); Module._resonanz_gate_run(kind, count); },
  };

  function fail(what) {
    if (page.ended) return;
    page.showEnd('Resonanz kann nicht weiterlaufen. Bitte die Seite neu laden. | ' +
                 'Resonanz cannot go on. Please reload the page. (' + what + ')', true);
  }
  window.addEventListener('error', event => fail(event.message || 'Fehler / error'));
  // Reload, Back or another address would lose the measured points: the
  // browser asks first while one is in no saved file.
  window.addEventListener('beforeunload', event => {
    if (page.leaving || !page.unsavedPoints()) return;
    event.preventDefault();
    event.returnValue = true;  // what older browsers look for
  });
  window.addEventListener('unhandledrejection', event => fail(String(event.reason)));

  window.Module = {
    canvas,
    resonanzPage: page,
    resonanzGate: gate,
    onAbort: what => fail(String(what)),
    print: text => console.log(text),
    printErr: text => { page.lastError = text; console.warn(text); },
  };
})();
