// Browser tests of a lesson's settings in resonanz.html's address: a lesson
// started from a link reaches the first sweep of the same answers typed in
// the replay tool; the Link button gives the address that starts it again;
// a value the program refuses is shown on the page; the language button
// opens the page in the other language.
//
//   RESONANZ_WEB_HTML     the page (build-web/resonanz.html)
//   RESONANZ_REPLAY_TOOL  the native replay tool (build/resonanz-replay)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  GatedPage, fileFromEnvironment, launchBrowser, openPage, parseScript, pictureDifference,
  replayInPage, runNativeReplay,
} from './driver.mjs';

const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');
const replayTool = fileFromEnvironment('RESONANZ_REPLAY_TOOL', 'resonanz-replay');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const enters = n => 'idle\nkey Enter\n'.repeat(n);

// The lesson of the examples: D = 2, k = 0.05, current coupling, the
// resonance curve, on the VGA colour screen.
const lesson = 'screen=vga-colour&D=2&k=0.05&coupling=current&graph=resonance';

// The same answers typed: VGA, colour, the title screen, D and k among the
// start values, the two prompts, DATEN > Kopplungsart > Stromkoppl. with
// Enter at its amplitude, GRAFIK > Resonanzkurve; the first sweep.
const typed = 'adapter ega-vga\nidle\nkey v\nidle\nkey c\n' + enters(1) +
  'idle\ntype 2\nkey Enter\n' + enters(3) + 'idle\ntype 0.05\nkey Enter\n' + enters(3) +
  'idle\nkey Space\nidle\nkey Space\n' +
  'key F1\nidle\nkey Right\nidle\nkey k\nidle\nkey s\nidle\nkey Enter\n' +
  'key F1\nidle\nkey Right\nkey Right\nidle\nkey r\n' +
  'idle\nsnapshot first-sweep.png\n';

// With the settings in the address: Enter at every start value, which the
// start-up screen offers as its defaults.
const confirmed = enters(1) + enters(8) + 'idle\nkey Space\nidle\nkey Space\nidle\nsnapshot first-sweep.png\n';

async function startLesson(params) {
  const page = await openPage(browser, html, { params: `gate=1&pace=off&${params}` });
  const gated = new GatedPage(page);
  await gated.started();
  return { page, gated };
}

async function firstSweepDifference(params, expected) {
  const { page, gated } = await startLesson(params);
  let difference = 'no snapshot taken';
  await replayInPage(gated, parseScript(confirmed), async () => {
    await gated.painted();
    difference = await pictureDifference(page, null, path.join(expected, 'first-sweep.png'));
  });
  return { page, difference };
}

test('a lesson from a link reaches the first sweep of the typed answers, and its Link ' +
     'button gives the address that starts the same lesson again', async () => {
  const expected = runNativeReplay(replayTool, typed, 'lesson-typed');
  const first = await firstSweepDifference(lesson, expected);
  assert.equal(first.difference, null, 'the first sweep of the link against the typed one');
  assert.equal(await first.page.$eval('#settings-notice', e => e.hidden), true,
               'no notice for settings that were all taken');

  // The Link button with the mouse: the address of the current settings.
  const link = await first.page.$eval('#lesson-link', e => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await first.page.mouse.click(link.x, link.y);
  const address = await first.page.$eval('#lesson-address', e => ({ value: e.value, hidden: e.hidden }));
  assert.equal(address.hidden, false, 'the address stands on the page');
  const url = new URL(address.value);
  assert.equal(url.protocol, 'file:');
  const shown = Object.fromEntries(url.searchParams);
  for (const [name, value] of Object.entries({
    screen: 'vga-colour', lang: 'de', D: '2', m: '1', k: '0.05', coupling: 'current',
    graph: 'resonance', I0: '10',
  })) assert.equal(shown[name], value, `${name} in ${address.value}`);
  assert.equal(shown.gate, undefined, 'the test\'s own parameters stay out');
  assert.deepEqual(first.page.errors, []);
  await first.page.close();

  // That address, opened, starts the same lesson.
  const again = await firstSweepDifference(url.search.slice(1), expected);
  assert.equal(again.difference, null, 'the first sweep from the copied address');
  await again.page.close();
});

test('a value the program refuses is shown on the page with its name, and the program ' +
     'starts with its own default', async () => {
  const plain = runNativeReplay(replayTool,
    'adapter ega-vga\nidle\nkey v\nidle\nkey c\n' + confirmed, 'lesson-plain');
  const { page, difference } = await firstSweepDifference('screen=vga-colour&D=abc&m=0&speed=3', plain);
  assert.equal(difference, null, 'the first sweep with the defaults');
  const notice = await page.$eval('#settings-notice', e => ({
    hidden: e.hidden, lines: [...e.querySelectorAll('p')].map(p => p.textContent),
    height: e.getBoundingClientRect().height,
  }));
  assert.equal(notice.hidden, false);
  assert.ok(notice.height > 0, 'the notice is visible');
  assert.deepEqual(notice.lines, [
    'speed=3: unbekannte Einstellung.',
    'D=abc: Das ist keine Zahl. Es gilt der Startwert des Programms.',
    'm=0: Masse m = 0 ist nicht möglich. Bitte einen Wert ungleich 0 eingeben. Es gilt der ' +
      'Startwert des Programms.',
  ]);
  await page.close();
});

test('the language button opens the page again in English with the same settings', async () => {
  const { page } = await startLesson('screen=ega-colour&D=3');
  assert.equal(await page.$eval('#lesson-lang', e => e.textContent), 'English');
  // With the keyboard: Tab to the button, Enter.
  await page.$eval('#lesson-lang', e => e.focus());
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  const url = new URL(page.url());
  assert.equal(url.searchParams.get('lang'), 'en');
  assert.equal(url.searchParams.get('screen'), 'ega-colour');
  assert.equal(url.searchParams.get('D'), '3');
  assert.equal(await page.$eval('#lesson-lang', e => e.textContent), 'Deutsch');
  await page.close();
});
