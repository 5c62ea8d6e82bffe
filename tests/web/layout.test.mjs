// The page around the picture at the classroom's screens: projector, laptop,
// tablet across and upright.
//
//   RESONANZ_WEB_HTML  the page (build-web/resonanz.html)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  GatedPage, fileFromEnvironment, launchBrowser, openPage, parseScript, replayInPage,
  vgaSessionStartup,
} from './driver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The keys a pupil types with, by the replay tool's names.
const kKeypad = ['F1', 'Esc', 'Up', 'Backspace', 'Space', 'Left', 'Down', 'Right', '7', '8', '9',
                 'E', '4', '5', '6', '-', '1', '2', '3', '.', '0', 'Enter'];
const kMinimumControl = 44;

// The page with the first sweep of a VGA session on its picture.
const kVgaMode = { width: 640, height: 480 };
async function pageAtFirstSweep(viewport) {
  const page = await openPage(browser, html, { params: 'gate=1&pace=off', viewport });
  const gated = new GatedPage(page);
  await gated.started();
  await replayInPage(gated, [...vgaSessionStartup(), ...parseScript('idle\n')], async () => {});
  await gated.painted();
  return { page, gated };
}

async function rectangles(page) {
  return page.evaluate(() => {
    const rect = e => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
               height: r.height, name: e.id || e.dataset.key || e.textContent,
               side: e.closest('#controls') !== null };
    };
    const canvas = document.getElementById('screen');
    return {
      canvas: rect(canvas),
      controls: [...document.querySelectorAll('button, a[href]')].map(rect),
      keypad: [...document.querySelectorAll('#keypad [data-key]')].map(e => e.dataset.key),
    };
  });
}

const kViewports = [
  { width: 1920, height: 1080 },
  { width: 1366, height: 768 },
  { width: 1024, height: 768, hasTouch: true },
  { width: 768, height: 1024, hasTouch: true },
];

for (const viewport of kViewports) {
  const size = `${viewport.width}x${viewport.height}`;
  test(`at ${size} the buttons and the keypad stand ${viewport.height > viewport.width ? 'below' : 'beside'} ` +
       'the picture, all in view and none under 44x44 px, and the picture keeps its mode\'s size', async () => {
    const { page } = await pageAtFirstSweep(viewport);
    const { canvas, controls, keypad } = await rectangles(page);
    assert.deepEqual(keypad, kKeypad, 'the keypad\'s keys');
    assert.ok(canvas.width >= kVgaMode.width && canvas.height >= kVgaMode.height,
              `the picture is ${canvas.width}x${canvas.height} px for the mode's 640x480`);
    const portrait = viewport.height > viewport.width;
    for (const c of controls) {
      assert.ok(c.width >= kMinimumControl && c.height >= kMinimumControl,
                `${c.name} is ${c.width}x${c.height} px`);
      assert.ok(c.left >= 0 && c.top >= 0 && c.right <= viewport.width && c.bottom <= viewport.height,
                `${c.name} lies in view (${JSON.stringify(c)})`);
      const apart = c.right <= canvas.left || c.left >= canvas.right ||
                    c.bottom <= canvas.top || c.top >= canvas.bottom;
      assert.ok(apart, `${c.name} does not cover the picture`);
      if (!c.side) continue;
      if (portrait) assert.ok(c.top >= canvas.bottom, `${c.name} below the picture`);
      else assert.ok(c.left >= canvas.right, `${c.name} beside the picture`);
    }
    // With the keys going nowhere, the hint covers neither the picture nor a control.
    await page.evaluate(() => document.activeElement.blur());
    await focused(page);
    const hint = await page.$eval('#focus-hint', e => e.getBoundingClientRect().toJSON());
    assert.ok(hint.height > 0, 'the hint shows');
    for (const c of [canvas, ...controls])
      assert.ok(hint.top >= c.bottom, `the hint stays clear of ${c.name ?? 'the picture'}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Where the keys go, once the page has followed the last change of focus.
const focused = page => page.evaluate(async () => {
  await new Promise(resolve => setTimeout(resolve, 0));
  return {
    canvas: document.activeElement === document.getElementById('screen'),
    ring: getComputedStyle(document.getElementById('box')).outlineStyle,
    hint: getComputedStyle(document.getElementById('focus-hint')).display,
  };
});

test('a click or tap anywhere but on a control brings the keys back to the picture; the ring ' +
     'shows where they go, a hint when they go nowhere; a keypad key leaves them there', async () => {
  const { page } = await pageAtFirstSweep({ width: 1024, height: 768, hasTouch: true });
  assert.deepEqual(await focused(page), { canvas: true, ring: 'solid', hint: 'none' });
  const centreOf = selector => page.$eval(selector, e => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const box = await page.$eval('#box', e => e.getBoundingClientRect().toJSON());
  const canvas = await page.$eval('#screen', e => e.getBoundingClientRect().toJSON());
  const buttons = await page.$eval('#ferr-up', e => e.getBoundingClientRect().toJSON());
  const help = await page.$eval('#help', e => e.getBoundingClientRect().toJSON());
  const helpText = { x: help.left + help.width / 2, y: help.top + 0.6 * help.height };
  assert.equal(await page.evaluate(p => document.elementFromPoint(p.x, p.y).closest('#help') !== null,
                                   helpText), true, 'the help text in view');
  const places = [
    ['the help text', 'mouse', helpText],
    ['the black margin', 'mouse', { x: box.left + 20, y: (box.top + canvas.top) / 2 }],
    ['the gap between the buttons', 'mouse', { x: buttons.right + 3, y: buttons.top + buttons.height / 2 }],
    ['the help text', 'touch', helpText],
    ['the black margin', 'touch', { x: box.left + 20, y: (box.top + canvas.top) / 2 }],
  ];
  // A button with the focus shows where the keys go with a ring of its own.
  await page.focus('#fullscreen');
  assert.deepEqual(await focused(page), { canvas: false, ring: 'none', hint: 'none' });
  for (const [where, how, point] of places) {
    // The keys go nowhere.
    await page.evaluate(() => document.activeElement.blur());
    assert.deepEqual(await focused(page), { canvas: false, ring: 'none', hint: 'block' },
                     'the focus nowhere');
    if (how === 'mouse') await page.mouse.click(point.x, point.y);
    else await page.touchscreen.tap(point.x, point.y);
    assert.equal((await focused(page)).canvas, true, `a ${how} on ${where} gave the picture the focus`);
  }
  const key = await centreOf('#keypad [data-key="7"]');
  await page.mouse.click(key.x, key.y);
  await page.touchscreen.tap(key.x, key.y);
  assert.equal((await focused(page)).canvas, true, 'the keypad left the focus on the picture');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the picture has a name for screen readers, the page shows the version, and without ' +
     'JavaScript it says what it needs', async () => {
  const version = /project\(Resonanz VERSION ([0-9.]+)/.exec(
    fs.readFileSync(path.join(here, '..', '..', 'CMakeLists.txt'), 'utf8'))[1];
  let page = await openPage(browser, html, { params: 'gate=1&pace=off' });
  const shown = await page.evaluate(() => ({
    name: document.getElementById('screen').getAttribute('aria-label'),
    version: document.getElementById('version').innerText,
  }));
  assert.match(shown.name, /Programmbild/);
  assert.equal(shown.version, `Resonanz ${version}`);
  await page.close();
  // The keypad's and the picture's names in the page's other language.
  page = await openPage(browser, html, { params: 'gate=1&pace=off&lang=en' });
  const english = await page.evaluate(() => ({
    name: document.getElementById('screen').getAttribute('aria-label'),
    space: document.querySelector('#keypad [data-key="Space"]').textContent,
  }));
  assert.match(english.name, /program picture/);
  assert.equal(english.space, 'Space');
  await page.close();

  page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto('file://' + html);
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /braucht JavaScript/);
  assert.match(text, /needs JavaScript/);
  assert.doesNotMatch(text, /Messpunkt/, 'no dead buttons without JavaScript');
  await page.close();
});
