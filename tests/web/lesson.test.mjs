// The lesson of the README's "In class" section in the page, once with
// each input alone: touch only, the keyboard only, the mouse only (one
// button at a time).
//
//   RESONANZ_WEB_HTML     the page (build-web/resonanz.html)
//   RESONANZ_REPLAY_TOOL  the native replay tool (build/resonanz-replay)
//
// The lesson is a list of steps; each input says how a step is done with
// it alone, and the replay tool runs the same lesson written as a script.
// Every run must end with the replay tool's figures: f err after raising
// it, the measured resonance points and the rest of the data file; its
// hardcopy must arrive as the replay tool's printout, pixel for pixel.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  GatedPage, csvDifference, fileFromEnvironment, launchBrowser, openPage, pictureDifference,
  puppeteerKey, runNativeReplay, waitForFile,
} from './driver.mjs';

const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');
const replayTool = fileFromEnvironment('RESONANZ_REPLAY_TOOL', 'resonanz-replay');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// ---------------------------------------------------------------- the lesson

const keys = (...names) => names.map(name => ({ step: 'key', name }));
const kRaiseSteps = 39;            // 0.12 Hz + 39 x 0.001 Hz: the eigenfrequency
const kRegion = { x1: 100, y1: 40, x2: 300, y2: 200 };

const kLesson = [
  // The screen (VGA, colour), the title screen, the eight start values, the
  // entry screen and the information window, all at their defaults.
  ...keys('Down', 'Enter', 'Enter'),
  ...keys(...Array(9).fill('Enter'), 'Space'),
  { step: 'key', name: 'Space', then: ['polls', 20] },
  // A moment into the first sweep, f err raised to the eigenfrequency.
  { step: 'raise', plotSteps: kRaiseSteps },
  { step: 'title' },
  // GRAFIK, P-F-v-t; the sweep runs to its prompt.
  ...keys('F1', 'Right', 'Right', 'Enter'),
  // DATEN, Dämpfung k: 0.1 kg/s becomes 5E-2.
  { step: 'key', name: 'Space', then: ['polls', 2] },
  ...keys('F1', 'Right', 'Down', 'Down', 'Down', 'Down', 'Enter'),
  ...keys('Backspace', 'Backspace', 'Backspace', '5', 'E', '-', '2'),
  { step: 'key', name: 'Enter', then: ['polls', 2] },
  // Three resonance points, then the sweep to its prompt and the data saved.
  { step: 'measure' }, { step: 'measure' }, { step: 'measure' },
  { step: 'run', then: ['idle'] },
  { step: 'save' },
  // Two thirds into the next sweep: SERVICE, Hardcopy, 8-pin printer, a
  // density; the hint box; the region framed; the page printed.
  { step: 'key', name: 'Space', then: ['polls', 400] },
  ...keys('F1', 'Right', 'Right', 'Right', 'Down', 'Down', 'Down', 'Down', 'Enter'),
  ...keys('8', 'Down', 'Down', 'Enter', 'Enter'),
  { step: 'corner', x: kRegion.x1, y: kRegion.y1 },
  { step: 'end', x: kRegion.x2, y: kRegion.y2 },
  { step: 'printout' },
];

const runText = then => (then || ['idle']).join(' ');

// The lesson as the replay tool's script, with the mouse's buttons.
function lessonScript() {
  const lines = ['adapter ega-vga', 'idle'];
  for (const s of kLesson) {
    switch (s.step) {
      case 'key': lines.push(`key ${s.name}`, runText(s.then)); break;
      case 'raise':
        lines.push('move 320 240', 'press left', `polls ${s.plotSteps}`, 'release left', 'polls 1');
        break;
      case 'measure':
        lines.push('press left+right', 'polls 3', 'release left+right', 'polls 20');
        break;
      case 'run': lines.push(runText(s.then)); break;
      case 'save': lines.push('data lesson.csv'); break;
      case 'corner':
        lines.push(`move ${s.x} ${s.y}`, 'idle', 'press left', 'ticks 3', 'release left');
        break;
      case 'end':
        lines.push(`move ${s.x} ${s.y}`, 'ticks 5', 'press left+right', 'ticks 20',
                   'release left+right', 'idle');
        break;
      case 'printout': lines.push('printout hardcopy.png'); break;
      case 'title': break;
      default: throw new Error(`no script for step ${s.step}`);
    }
  }
  return lines.join('\n') + '\n';
}

// ---------------------------------------------------------------- the inputs

function centre(page, selector) {
  return page.$eval(selector, e => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}
const keypadKey = name => `#keypad [data-key="${name}"]`;

async function arrows(page, run, key, count, then, shift = false) {
  for (let i = 0; i < count; ++i) {
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('Shift');
    await run(then);
  }
}

async function moveBy(page, run, dx, dy, then) {
  await arrows(page, run, 'ArrowRight', Math.floor(dx / 8), then);
  await arrows(page, run, 'ArrowRight', dx % 8, then, true);
  await arrows(page, run, 'ArrowDown', Math.floor(dy / 8), then);
  await arrows(page, run, 'ArrowDown', dy % 8, then, true);
}

// How each step is done with one input alone. `run` carries out one of the
// replay script's run commands (`idle`, `polls n`, `ticks n`).
const kInputs = {
  touch: {
    async key(s, { page }) {
      const p = await centre(page, keypadKey(s.name));
      await page.touchscreen.touchStart(p.x, p.y);
      await page.touchscreen.touchEnd();
    },
    async hold(selector, then, { page, run }) {
      const p = await centre(page, selector);
      await page.touchscreen.touchStart(p.x, p.y);
      await run(then);
      await page.touchscreen.touchEnd();
    },
    async raise(s, context) {
      await this.hold('#ferr-up', ['polls', s.plotSteps], context);
      await context.run(['polls', 1]);
    },
    async measure(s, context) {
      await this.hold('#messpunkt', ['polls', 3], context);
      await context.run(['polls', 20]);
    },
    async save(s, { page }) {
      const p = await centre(page, '#save-data');
      await page.touchscreen.tap(p.x, p.y);
    },
    // A finger on the picture is the left button where it touches.
    async corner(s, { gated, page, run }) {
      const p = await gated.pagePoint(s.x, s.y);
      await page.touchscreen.touchStart(p.x, p.y);
      await run(['ticks', 3]);
      await page.touchscreen.touchEnd();
    },
    // The second corner with one finger too: a press alone ends the band.
    async end(s, { gated, page, run }) {
      const p = await gated.pagePoint(s.x, s.y);
      await page.touchscreen.touchStart(p.x, p.y);
      await run(['ticks', 20]);
      await page.touchscreen.touchEnd();
      await run(['idle']);
    },
  },
  mouse: {
    async key(s, { page }) {
      const p = await centre(page, keypadKey(s.name));
      await page.mouse.click(p.x, p.y);
    },
    // The left button on the picture raises f err.
    async raise(s, { gated, page, run }) {
      await gated.move(320, 240);
      await page.mouse.down();
      await run(['polls', s.plotSteps]);
      await page.mouse.up();
      await run(['polls', 1]);
    },
    async measure(s, { page, run }) {
      const p = await centre(page, '#messpunkt');
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      await run(['polls', 3]);
      await page.mouse.up();
      await run(['polls', 20]);
    },
    async save(s, { page }) {
      const p = await centre(page, '#save-data');
      await page.mouse.click(p.x, p.y);
    },
    async corner(s, { gated, page, run }) {
      await gated.move(s.x, s.y);
      await run(['idle']);
      await page.mouse.down();
      await run(['ticks', 3]);
      await page.mouse.up();
    },
    // One button ends the band at the second corner.
    async end(s, { gated, page, run }) {
      await gated.move(s.x, s.y);
      await run(['ticks', 5]);
      await page.mouse.down();
      await run(['ticks', 20]);
      await page.mouse.up();
      await run(['idle']);
    },
  },
  // Up/+ and Down/- act as the left and right button during a sweep, m as
  // both, one plot step a press; arrows move the region's corner by 8
  // pixels, Enter fixes it.
  keyboard: {
    async key(s, { page }) {
      await page.keyboard.press(puppeteerKey(s.name));
    },
    async raise(s, { page, run }) {
      for (let i = 0; i < s.plotSteps; ++i) {
        await page.keyboard.press('ArrowUp');
        await run(['polls', 1]);
      }
      await run(['polls', 1]);
    },
    // The point ends the sweep at its prompt, which the mouse's buttons,
    // still held, answer at once; here a key answers it. The buttons are
    // held for two plot steps of the next sweep more, which the data file
    // counts in the next point's run: here they run too.
    async measure(s, { page, run }) {
      await page.keyboard.press('m');
      await run(['idle']);
      await page.keyboard.press('Space');
      await run(['polls', 22]);
    },
    async save(s, { page }) {
      await page.keyboard.down('Control');
      await page.keyboard.press('s');
      await page.keyboard.up('Control');
    },
    // The pointer first to the top left (it stops at the screen's edge),
    // then by whole steps of 8 pixels and single ones with Shift.
    async corner(s, { page, run }) {
      await arrows(page, run, 'ArrowLeft', 640 / 8, ['idle']);
      await arrows(page, run, 'ArrowUp', 480 / 8, ['idle']);
      await moveBy(page, run, s.x, s.y, ['idle']);
      await page.keyboard.press('Enter');
      await run(['idle']);
    },
    // The band, once it shows, is drawn tick by tick: the keys go in at ticks.
    async end(s, { page, run }) {
      await moveBy(page, run, s.x - kRegion.x1, s.y - kRegion.y1, ['ticks', 2]);
      await page.keyboard.press('Enter');
      await run(['idle']);
    },
  },
};

// ---------------------------------------------------------------- the runs

const kRuns = [
  { input: 'touch', viewport: { width: 1024, height: 768, hasTouch: true } },
  { input: 'touch', viewport: { width: 768, height: 1024, hasTouch: true } },
  { input: 'mouse', viewport: { width: 1920, height: 1080 } },
  { input: 'mouse', viewport: { width: 1366, height: 768 } },
  { input: 'keyboard', viewport: { width: 1366, height: 768 } },
];

let expected;  // the replay tool's folder, made once for all runs
function replayToolRun() {
  expected ??= runNativeReplay(replayTool, lessonScript(), 'lesson');
  return expected;
}

for (const { input, viewport } of kRuns) {
  test(`the lesson with ${input} alone at ${viewport.width}x${viewport.height} ends with the ` +
       'replay tool\'s figures and hardcopy', async () => {
    const folder = replayToolRun();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), `resonanz-lesson-${input}-`));
    const page = await openPage(browser, html, { params: 'gate=1&pace=off', viewport, downloads });
    // Only this input reaches the page: the kinds of real input are noted
    // (the keypad's keys are the page's own, not the browser's).
    await page.evaluate(() => {
      window.lessonInputs = new Set();
      window.addEventListener('keydown', event => {
        if (event.isTrusted) window.lessonInputs.add('keyboard');
      }, true);
      window.addEventListener('pointerdown', event => {
        window.lessonInputs.add(event.pointerType === 'touch' ? 'touch' : event.pointerType);
      }, true);
    });
    const gated = new GatedPage(page);
    await gated.started();
    const run = async then => {
      const [kind, count] = then;
      await gated.run(kind, Number(count || 0));
    };
    const context = { page, gated, run };
    const way = kInputs[input];
    let title = null;
    for (const s of kLesson) {
      switch (s.step) {
        case 'key': await way.key(s, context); await run(s.then || ['idle']); break;
        case 'run': await run(s.then); break;
        case 'title': title = /f err = ([0-9.]+) Hz/.exec(await page.title())?.[1]; break;
        case 'save': {
          await way.save(s, context);
          const download = path.join(downloads, 'messdaten-001.csv');
          await waitForFile(download);
          const difference = csvDifference(fs.readFileSync(download),
                                           fs.readFileSync(path.join(folder, 'lesson.csv')));
          assert.equal(difference, null, `${input}: the saved data against the replay tool's`);
          break;
        }
        case 'printout': {
          const download = path.join(downloads, 'hardcopy-001.png');
          await waitForFile(download);
          const difference = await pictureDifference(page, download, path.join(folder, 'hardcopy.png'));
          assert.equal(difference, null, `${input}: the hardcopy against the replay tool's`);
          break;
        }
        default: await way[s.step](s, context);
      }
    }
    // The figures: f err as raised, and the points as the data file has them.
    const points = fs.readFileSync(path.join(folder, 'lesson.csv'), 'utf8')
      .split('\r\n').filter(line => /^0,1[0-9]+;[0-9]/.test(line));
    assert.equal(points.length, 3, 'the replay tool measured three points');
    assert.equal(title, '0.159', `${input}: f err raised to the eigenfrequency`);
    assert.ok(points[0].startsWith('0,159;'), 'the first point at the raised f err');
    const used = await page.evaluate(() => [...window.lessonInputs]);
    assert.deepEqual(used, [input], `${input} alone reached the page`);
    assert.deepEqual(page.errors, [], 'no script errors on the page');
    await page.close();
  });
}
