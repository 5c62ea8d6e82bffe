// Browser tests of resonanz.html in headless Chromium.
//
//   RESONANZ_WEB_HTML     the page (build-web/resonanz.html)
//   RESONANZ_REPLAY_TOOL  the native replay tool (build/resonanz-replay)
//
// The page is driven with real keys, mouse and touch events. Where a replay
// script says what happens, the native replay tool runs the same script and
// every snapshot it takes must equal the program's screen (before scaling)
// at that point, pixel for pixel; the scaled canvas is checked against the
// scaler's own reference apart from that.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  GatedPage, csvDifference, fileFromEnvironment, launchBrowser, openPage, parseScript,
  pictureDifference, replayInPage, runNativeReplay, vgaSessionStartup, waitForFile,
} from './driver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');
const replayTool = fileFromEnvironment('RESONANZ_REPLAY_TOOL', 'resonanz-replay');

const kPngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

function readScript(name) {
  return fs.readFileSync(path.join(here, 'scripts', name), 'utf8');
}

// Runs a session script in the page and in the replay tool and compares
// every snapshot; a printout is compared with the page's download.
async function compareSession(scriptName, adapter, options = {}) {
  const text = readScript(scriptName);
  const lang = options.lang ? [`--lang=${options.lang}`] : [];
  const expected = runNativeReplay(replayTool, text, path.basename(scriptName, '.replay'), lang);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-downloads-'));
  const page = await openPage(browser, html, {
    params: `gate=1&pace=off&adapter=${adapter}${options.lang ? `&lang=${options.lang}` : ''}`,
    downloads, viewport: options.viewport,
  });
  const gated = new GatedPage(page);
  await gated.started();
  const compared = [];
  let printouts = 0;
  let dataFiles = 0;
  let screenFiles = 0;
  const numbered = (stem, n, extension) => path.join(downloads, `${stem}-${String(n).padStart(3, '0')}.${extension}`);
  // The files are named in the language of the screens.
  const stems = options.lang === 'en' ? { data: 'data', screen: 'screen' }
                                      : { data: 'messdaten', screen: 'bildschirm' };
  await replayInPage(gated, parseScript(text), async (kind, name) => {
    if (kind === 'snapshot') {
      await gated.painted();
      const difference = await pictureDifference(page, null, path.join(expected, name));
      assert.equal(difference, null, `${scriptName}: ${name} in the browser`);
      if (options.screenKey) {
        // F12 offers the same picture as a download.
        await page.keyboard.press('F12');
        const download = numbered(stems.screen, ++screenFiles, 'png');
        await waitForFile(download);
        const saved = await pictureDifference(page, download, path.join(expected, name));
        assert.equal(saved, null, `${scriptName}: ${path.basename(download)} against ${name}`);
      }
    } else if (kind === 'data') {
      // The first with the page's button, then with Ctrl+S: the same bytes
      // as the replay tool's data file.
      dataFiles += 1;
      if (dataFiles === 1) {
        const button = await page.$eval('#save-data', e => {
          const r = e.getBoundingClientRect();
          return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        });
        await page.mouse.click(button.x, button.y);
      } else {
        await page.keyboard.down('Control');
        await page.keyboard.press('s');
        await page.keyboard.up('Control');
      }
      const download = numbered(stems.data, dataFiles, 'csv');
      await waitForFile(download);
      const difference = csvDifference(fs.readFileSync(download), fs.readFileSync(path.join(expected, name)));
      assert.equal(difference, null, `${scriptName}: ${path.basename(download)} against ${name}`);
    } else {
      printouts += 1;
      const download = numbered('hardcopy', printouts, 'png');
      await waitForFile(download);
      assert.deepEqual(fs.readFileSync(download).subarray(0, 8), kPngSignature,
                       `${path.basename(download)} is a PNG file`);
      const difference = await pictureDifference(page, download, path.join(expected, name));
      assert.equal(difference, null, `${scriptName}: the downloaded page against ${name}`);
    }
    compared.push(name);
  });
  assert.deepEqual(page.errors, [], 'no script errors on the page');
  await page.close();
  return { compared, page };
}

test('a VGA session in the browser shows what the replay tool shows; its hardcopy, ' +
     'screen pictures and measured data arrive as the same files', async () => {
  const { compared } = await compareSession('vga-session.replay', 'ega-vga', { screenKey: true });
  assert.deepEqual(compared, ['first-sweep.png', 'first-sweep.csv', 'data-box.png',
                              'mass-dialog.png', 'mass-changed.png', 'after-hardcopy.png',
                              'hardcopy.png', 'after-hardcopy.csv']);
});

test('a hardcopy by touch alone: the hint says tap, the first corner is marked at once, ' +
     'a second tap on the same spot is refused, and two taps apart print', async () => {
  const { compared } = await compareSession('touch-hardcopy.replay', 'ega-vga', {
    viewport: { width: 1000, height: 640, hasTouch: true },
  });
  assert.deepEqual(compared, ['touch-hint.png', 'touch-corner.png', 'touch-too-small.png',
                              'touch-printed.png', 'touch-hardcopy.png']);
});

test('a 320x200 CGA session in the browser shows what the replay tool shows', async () => {
  const { compared } = await compareSession('cga320-session.replay', 'cga');
  assert.deepEqual(compared, ['first-sweep.png', 'first-sweep.csv', 'info.png']);
});

test('with lang=en the page and the program speak English, as the replay tool does with ' +
     '--lang=en; without it, German', async () => {
  // The data file and the screen picture in English, under English names.
  const { compared } = await compareSession('cga320-session.replay', 'cga',
                                            { lang: 'en', screenKey: true });
  assert.deepEqual(compared, ['first-sweep.png', 'first-sweep.csv', 'info.png']);

  const pageTexts = async params => {
    const page = await openPage(browser, html, { params: `gate=1&pace=off&${params}` });
    const gated = new GatedPage(page);
    await gated.started();
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      help: document.querySelector('#help p').textContent,
      buttons: [...document.querySelectorAll('#side button')].map(b => [b.textContent, b.title]),
    }));
    await page.close();
    return shown;
  };
  const english = await pageTexts('lang=en');
  assert.equal(english.lang, 'en');
  assert.match(english.help, /^Resonanz runs entirely in this page/);
  assert.deepEqual(english.buttons.map(b => b[0]),
                   ['f err ↑', 'f err ↓', 'Measure', 'Data', 'Screen', 'Full screen', 'Description',
                    'Sound']);
  const german = await pageTexts('adapter=ega-vga');
  assert.equal(german.lang, 'de');
  assert.match(german.help, /^Resonanz läuft ganz in dieser Seite/);
  assert.deepEqual(german.buttons.map(b => b[0]),
                   ['f err ↑', 'f err ↓', 'Messpunkt', 'Messdaten', 'Bildschirm', 'Vollbild',
                    'Beschreibung', 'Ton']);
  for (const [label, title] of [...english.buttons, ...german.buttons])
    assert.ok(title.length > 0, `the button ${label} has a tooltip`);
});

test('the keyboard alone in the browser does what the replay tool does: f err, a point, ' +
     'F1 at the prompt, the hardcopy region and the time window', async () => {
  const { compared } = await compareSession('keys-session.replay', 'ega-vga');
  assert.deepEqual(compared, ['keys-ferr.png', 'keys-prompt-menu.png', 'keys-hardcopy.png',
                              'keys-after-hardcopy.png', 'keys-measured.png', 'keys-time-window.png']);
});

// The exciter frequency as the page title shows it during a sweep.
async function titleFrequency(page) {
  const title = await page.title();
  const match = /f err = ([0-9.]+) Hz/.exec(title);
  assert.ok(match, `the title shows f err: "${title}"`);
  return Number(match[1]);
}

test('F1 opens the menu, not the browser\'s help; the hold buttons raise and lower f err ' +
     'and measure a point; a tap is a left click; Alt+Enter is full screen, the right button ' +
     'no context menu', async () => {
  const text = readScript('touch-session.replay');
  const expected = runNativeReplay(replayTool, text, 'touch-session');
  const page = await openPage(browser, html, {
    params: 'gate=1&pace=off', viewport: { width: 1000, height: 640, hasTouch: true },
  });
  await page.evaluate(() => {
    window.browserKeptF1 = [];
    window.addEventListener('keydown', event => {
      if (event.key === 'F1') window.browserKeptF1.push(!event.defaultPrevented);
    });
  });
  const gated = new GatedPage(page);
  await gated.started();

  // The replay script's buttons are pressed with the page's hold buttons,
  // the click with a tap on the canvas.
  const holdButton = { left: '#ferr-up', right: '#ferr-down', 'left+right': '#messpunkt' };
  const centre = async selector => page.$eval(selector, e => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const titles = {};
  const commands = parseScript(text).map(command => {
    if (command.name === 'press') return { name: 'touch-hold', selector: holdButton[command.args[0]] };
    if (command.name === 'release') return { name: 'touch-release' };
    if (command.name === 'click') return { name: 'tap', x: +command.args[0], y: +command.args[1] };
    return command;
  });
  for (const command of commands) {
    if (command.name === 'touch-hold') {
      const p = await centre(command.selector);
      await page.touchscreen.touchStart(p.x, p.y);
    } else if (command.name === 'touch-release') {
      await page.touchscreen.touchEnd();
    } else if (command.name === 'tap') {
      const p = await gated.pagePoint(command.x, command.y);
      await page.touchscreen.tap(p.x, p.y);
      await gated.run('reads');
      await gated.run('reads');
    } else {
      await replayInPage(gated, [command], async (kind, name) => {
        await gated.painted();
        const difference = await pictureDifference(page, null, path.join(expected, name));
        assert.equal(difference, null, `${name} in the browser`);
        if (name.startsWith('ferr-') || name === 'messpunkt.png') titles[name] = await titleFrequency(page);
      }, { finalIdle: false });
    }
  }
  assert.deepEqual(await page.evaluate(() => window.browserKeptF1), [false],
                   'the page stopped the browser\'s own use of F1');

  // Alt+Enter switches the page's stage to full screen and back; the right
  // button on the canvas opens no context menu.
  const fullScreenElement = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  assert.equal(await fullScreenElement(), 'stage');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  await page.evaluate(() => {
    window.contextMenus = [];
    window.addEventListener('contextmenu', event => window.contextMenus.push(event.defaultPrevented));
  });
  const middle = await gated.pagePoint(320, 240);
  await page.mouse.click(middle.x, middle.y, { button: 'right' });
  assert.deepEqual(await page.evaluate(() => window.contextMenus), [true],
                   'the canvas keeps the right button from the browser');
  assert.ok(titles['ferr-up.png'] > 0.12, `f err ↑ raised f err to ${titles['ferr-up.png']}`);
  assert.ok(titles['ferr-down.png'] < titles['ferr-up.png'], 'f err ↓ lowered it');
  // Measuring a point restarts the sweep: the screen after it is another.
  const sameAsBefore = await pictureDifference(page, path.join(expected, 'messpunkt.png'),
                                               path.join(expected, 'ferr-down.png'));
  assert.notEqual(sameAsBefore, null, 'Messpunkt changed the screen');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The page as a user has it (no gate, the window's pace), at the first
// screen: every request of a save button or key gives its own file, and the
// title names a file only once it has been handed to the browser.
test('every click on Bildschirm or Messdaten and every F12 gives its own file, also in a burst',
     async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-saves-'));
  const page = await openPage(browser, html, { downloads });
  await page.waitForFunction(() => window.Module && Module.resonanzPage.framesShown > 0,
                             { timeout: 20000 });
  const saved = stem => fs.readdirSync(downloads).filter(f => f.startsWith(stem + '-') &&
                                                              !f.endsWith('.crdownload')).sort();
  const click = async selector => {
    const p = await page.$eval(selector, e => {
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.click(p.x, p.y);
  };
  const numbered = (stem, n, extension) => path.join(downloads,
    `${stem}-${String(n).padStart(3, '0')}.${extension}`);

  // One after the other: the link of the first download below the help must
  // not take the second click.
  for (let n = 1; n <= 3; ++n) {
    await click('#save-screen');
    await waitForFile(numbered('bildschirm', n, 'png'));
  }
  await page.keyboard.press('F12');
  await waitForFile(numbered('bildschirm', 4, 'png'));

  // A burst, faster than the browser takes downloads: each still arrives,
  // and the title never names a file that did not.
  let announced = 0;
  const seen = async () => {
    const match = /(messdaten|bildschirm)-([0-9]{3})\./.exec(await page.title());
    if (!match) return;
    const stem = match[1], n = Number(match[2]);
    const file = numbered(stem, n, stem === 'messdaten' ? 'csv' : 'png');
    await waitForFile(file, 3000);
    announced += 1;
  };
  for (let i = 0; i < 12; ++i) {
    await click('#save-data');
    await click('#save-screen');
    if (i % 4 === 0) await seen();
  }
  const until = Date.now() + 20000;
  while ((saved('messdaten').length < 12 || saved('bildschirm').length < 16) && Date.now() < until)
    await new Promise(resolve => setTimeout(resolve, 100));
  assert.deepEqual(saved('messdaten'),
                   Array.from({ length: 12 }, (_, i) => path.basename(numbered('messdaten', i + 1, 'csv'))));
  assert.deepEqual(saved('bildschirm'),
                   Array.from({ length: 16 }, (_, i) => path.basename(numbered('bildschirm', i + 1, 'png'))));
  assert.ok(announced > 0, 'the title named files during the burst');
  assert.match(await page.title(), /bildschirm-016\.png/);
  assert.deepEqual(page.errors, [], 'no script errors on the page');
  await page.close();
});

// Full screen hides the page title: the notice of a saved file stands over
// the picture as an element of the page, never in the canvas, and goes
// with the notice.
test('in full screen the notice of a saved file shows over the picture, not in the canvas',
     async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-notice-'));
  const page = await openPage(browser, html, { downloads });
  await page.waitForFunction(() => window.Module && Module.resonanzPage.framesShown > 0,
                             { timeout: 20000 });
  const notice = () => page.$eval('#notice', e => ({
    shown: getComputedStyle(e).display !== 'none', text: e.textContent,
  }));
  const canvasPixels = () => page.$eval('#screen', c =>
    Array.from(Module.resonanzPage.canvasImage().data).join());
  await page.keyboard.press('F12');
  await waitForFile(path.join(downloads, 'bildschirm-001.png'));
  assert.equal((await notice()).shown, false, 'in the page the title carries the notice');

  const button = await page.$eval('#fullscreen', e => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.mouse.click(button.x, button.y);
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  // The canvas takes the size of the full screen first.
  const canvasSize = () => page.$eval('#screen', c => `${c.width}x${c.height}`);
  for (let last = '', now = await canvasSize(); now !== last; now = await canvasSize()) {
    last = now;
    await new Promise(resolve => setTimeout(resolve, 300));
  }
  const before = await canvasPixels();
  await page.keyboard.press('F12');
  await waitForFile(path.join(downloads, 'bildschirm-002.png'));
  const shown = await notice();
  assert.equal(shown.shown, true, 'the notice shows in full screen');
  assert.match(shown.text, /Bildschirm gespeichert: bildschirm-002\.png/);
  assert.equal(await canvasPixels(), before, 'the canvas holds only the program\'s screen');
  await page.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display === 'none',
                             { timeout: 8000 });
  assert.deepEqual(page.errors, [], 'no script errors on the page');
  await page.close();
});

test('a full-width sweep takes 4 s at the window\'s pace', async () => {
  const page = await openPage(browser, html, { params: 'gate=1' });
  const gated = new GatedPage(page);
  await gated.started();
  await replayInPage(gated, vgaSessionStartup(), async () => {}, { finalIdle: false });
  // From the first menu poll of the sweep to its 624th.
  await gated.run('polls', 1);
  const start = await page.evaluate(() => performance.now());
  await gated.run('polls', 623);
  const end = await page.evaluate(() => performance.now());
  const seconds = (end - start) / 1000 * 624 / 623;
  console.log(`# one full-width sweep: ${seconds.toFixed(3)} s`);
  assert.ok(Math.abs(seconds - 4.0) <= 0.2, `a sweep took ${seconds.toFixed(3)} s`);
  await page.close();
});

test('the page says why the program stopped instead of leaving a frozen canvas', async () => {
  // A card without graphics: the program ends at once and says why.
  let page = await openPage(browser, html, { params: 'adapter=mono-text' });
  await page.waitForFunction(() => window.Module && Module.resonanzPage.ended, { timeout: 20000 });
  let shown = await page.evaluate(() => ({
    ...Module.resonanzPage.ended, text: document.getElementById('end').innerText,
    canvas: getComputedStyle(document.getElementById('screen')).visibility,
  }));
  assert.equal(shown.failure, false);
  assert.match(shown.text, /Resonanz ist beendet/);
  assert.match(shown.text, /Grafik/i, 'the program\'s own reason stands on the page');
  assert.equal(shown.canvas, 'hidden');
  await page.close();

  // An error the page cannot go on from, in the middle of a run (its text
  // reaches a page opened from disk only as "Script error.").
  page = await openPage(browser, html, { params: 'gate=1&pace=off' });
  const gated = new GatedPage(page);
  await gated.started();
  await page.evaluate(() => setTimeout(() => { throw new Error('Testfehler'); }, 0));
  await page.waitForFunction(() => Module.resonanzPage.ended, { timeout: 5000 });
  shown = await page.evaluate(() => ({
    ...Module.resonanzPage.ended, text: document.getElementById('end').innerText,
  }));
  assert.equal(shown.failure, true);
  assert.match(shown.text, /kann nicht weiterlaufen/);
  await page.close();
});

test('the hold buttons are reached with Tab and held with Space or Enter; the arrows move ' +
     'a marker where the program\'s pointer is', async () => {
  const page = await openPage(browser, html, { params: 'gate=1&pace=off' });
  const gated = new GatedPage(page);
  await gated.started();
  await replayInPage(gated, [...vgaSessionStartup(), ...parseScript('polls 5\n')], async () => {},
                     { finalIdle: false });
  const tabTo = async id => {
    for (let i = 0; i < 12; ++i) {
      if (await page.evaluate(() => document.activeElement?.id) === id) return;
      await page.keyboard.press('Tab');
    }
    assert.fail(`Tab never reached #${id}: ${await page.evaluate(() => document.activeElement?.outerHTML?.slice(0, 60))}`);
  };
  const holdWith = async (id, key, polls) => {
    await tabTo(id);
    await page.keyboard.down(key);
    await gated.run('polls', polls);
    await page.keyboard.up(key);
    await gated.run('polls', 1);
  };
  const before = await titleFrequency(page);
  await holdWith('ferr-up', ' ', 20);
  const raised = await titleFrequency(page);
  assert.ok(raised >= before + 0.015, `Space held on f err ↑: ${before} -> ${raised}`);
  await holdWith('ferr-down', 'Enter', 10);
  const lowered = await titleFrequency(page);
  assert.ok(lowered < raised - 0.005, `Enter held on f err ↓: ${raised} -> ${lowered}`);
  // Let go: f err stays.
  await gated.run('polls', 10);
  assert.equal(await titleFrequency(page), lowered);

  // SERVICE, Zeitbereich: the arrows move the pointer, the page shows where.
  await page.focus('#screen');
  const marker = () => page.$eval('#keypointer', e => {
    const r = e.getBoundingClientRect();
    return { shown: getComputedStyle(e).display !== 'none', rect: { left: r.left, top: r.top } };
  });
  assert.equal((await marker()).shown, false);
  await replayInPage(gated, parseScript('key F1\nidle\nkey Right\nidle\nkey Right\nidle\n' +
                                        'key Right\nidle\nkey z\nidle\nkey Right\nkey Right\n' +
                                        'key Shift+Down\nidle\n'), async () => {});
  const shown = await marker();
  const point = await gated.pagePoint(16, 1);
  assert.ok(shown.shown, 'the marker shows');
  assert.ok(Math.abs(shown.rect.left - point.x) <= 2 && Math.abs(shown.rect.top - point.y) <= 2,
            `the marker at ${shown.rect.left},${shown.rect.top}, the pointer's pixel at ${point.x},${point.y}`);
  // The mouse takes the pointer back; the marker goes.
  await gated.move(300, 200);
  await gated.run('reads');
  assert.equal((await marker()).shown, false);
  await replayInPage(gated, parseScript('key Esc\nidle\n'), async () => {});
  assert.deepEqual(page.errors, []);
  await page.close();
});
