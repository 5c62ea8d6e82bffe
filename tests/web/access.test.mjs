// The page without seeing it: the README's lesson run by keys alone
// (tests/lesson/described-lesson.replay) gives in #description exactly the
// lines the replay tool's describe command writes, as the element's text and
// in the accessibility tree a screen reader reads; the canvas's name says
// where the description is; the page makes no audio context before a key,
// click or tap, and plays sound once one comes with sound=on.
//
//   RESONANZ_WEB_HTML     the page (build-web/resonanz.html)
//   RESONANZ_REPLAY_TOOL  the native replay tool (build/resonanz-replay)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import {
  GatedPage, fileFromEnvironment, launchBrowser, openPage, parseScript, replayInPage,
  runNativeReplay,
} from './driver.mjs';

const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');
const replayTool = fileFromEnvironment('RESONANZ_REPLAY_TOOL', 'resonanz-replay');
const here = path.dirname(fileURLToPath(import.meta.url));
const lesson = fs.readFileSync(path.join(here, '..', 'lesson', 'described-lesson.replay'), 'utf8');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The texts of the description's lines, as the page holds them.
const elementLines = page =>
  page.$$eval('#description p', lines => lines.map(line => line.textContent));

// The same lines as the accessibility tree has them: the log's children.
async function accessibleLines(page) {
  const root = await page.$('#description');
  const tree = await page.accessibility.snapshot({ root, interestingOnly: false });
  assert.equal(tree.role, 'log');
  const lines = [];
  const walk = node => {
    if (node.role === 'StaticText' || node.role === 'text') lines.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  return lines;
}

for (const language of ['de', 'en']) {
  test(`the lesson's description in the page is the replay tool's (${language})`, async () => {
    const folder = runNativeReplay(replayTool, lesson, `describe-${language}`, [`--lang=${language}`]);
    const expected = fs.readFileSync(path.join(folder, 'described-lesson.txt'), 'utf8')
      .split('\n').filter(line => line !== '');
    assert.ok(expected.length > 40, `only ${expected.length} lines from the replay tool`);

    const page = await openPage(browser, html, { params: `gate=1&pace=off&lang=${language}` });
    const gated = new GatedPage(page);
    await gated.started();
    let said = null, heard = null;
    await replayInPage(gated, parseScript(lesson), async kind => {
      if (kind !== 'describe') return;
      said = await elementLines(page);
      heard = await accessibleLines(page);
    });
    assert.deepEqual(said, expected);
    assert.deepEqual(heard, expected);

    // A live region a screen reader reads without being asked, out of sight
    // until the Beschreibung button shows it beside the picture.
    const region = await page.$eval('#description', d => ({
      live: d.getAttribute('aria-live'), role: d.getAttribute('role'),
      width: d.getBoundingClientRect().width,
    }));
    assert.deepEqual([region.live, region.role], ['polite', 'log']);
    assert.ok(region.width <= 1, 'the description takes no room until it is asked for');
    await page.click('#describe-toggle');
    const shown = await page.$eval('#description', d => {
      const r = d.getBoundingClientRect(), c = document.getElementById('screen').getBoundingClientRect();
      return { width: r.width, height: r.height, beside: r.left >= c.right || r.top >= c.bottom,
               pressed: document.getElementById('describe-toggle').getAttribute('aria-pressed'),
               last: d.lastElementChild.textContent };
    });
    assert.ok(shown.width > 100 && shown.height > 50, JSON.stringify(shown));
    assert.ok(shown.beside, 'the description stands beside the picture, not over it');
    assert.equal(shown.pressed, 'true');
    assert.equal(shown.last, expected[expected.length - 1]);

    // The canvas's accessible name says that keys work and where the description is.
    const name = await page.$eval('#screen', c => c.getAttribute('aria-label'));
    assert.match(name, language === 'de' ? /Tasten.*Beschreibung/s : /keys.*description/is);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// The page held at its start, counting the audio contexts it makes from
// before its first script.
async function openCountingAudio(params) {
  const page = await openPage(browser, html, {
    params,
    beforeLoad: () => {
      window.audioContextsMade = 0;
      const Original = window.AudioContext;
      window.AudioContext = class extends Original {
        constructor(...args) { super(...args); window.audioContextsMade += 1; }
      };
    },
  });
  const gated = new GatedPage(page);
  await gated.started();
  return { page, gated };
}

test('no audio context before a gesture; sound=on plays after the first key', async () => {
  const { page, gated } = await openCountingAudio('gate=1&pace=off&sound=on&screen=vga-colour&startup=skip');
  // The title screen and the information window come and go by themselves
  // only with keys; before any key the program is held at its first wait.
  await gated.run('idle');
  assert.equal(await page.evaluate(() => window.audioContextsMade), 0,
               'an audio context before any key, click or tap');
  assert.equal(await page.$eval('#sound-toggle', b => b.getAttribute('aria-pressed')), 'true');
  // The first key lets the page make sound; the first sweep is heard.
  await page.keyboard.press('Enter');
  await gated.run('idle');
  await page.keyboard.press('Space');
  await gated.run('polls', 300);
  const heard = await page.evaluate(() => ({
    made: window.audioContextsMade, scheduled: Module.resonanzPage.sound.scheduled }));
  assert.equal(heard.made, 1);
  assert.ok(heard.scheduled > 0, 'no sound scheduled during the sweep');
  await page.close();
});

test('without sound=on the page stays silent until the Ton button is pressed', async () => {
  const { page, gated } = await openCountingAudio('gate=1&pace=off&screen=vga-colour&startup=skip');
  await page.keyboard.press('Enter');
  await gated.run('idle');
  await page.keyboard.press('Space');
  await gated.run('polls', 100);
  assert.equal(await page.evaluate(() => window.audioContextsMade), 0, 'a context without sound=on');
  assert.equal(await page.evaluate(() => Module.resonanzPage.sound.scheduled), 0);
  await page.click('#sound-toggle');
  assert.equal(await page.$eval('#sound-toggle', b => b.getAttribute('aria-pressed')), 'true');
  await gated.run('polls', 300);
  const heard = await page.evaluate(() => ({
    made: window.audioContextsMade, scheduled: Module.resonanzPage.sound.scheduled }));
  assert.equal(heard.made, 1);
  assert.ok(heard.scheduled > 0, 'the Ton button turned no sound on');
  await page.close();
});
