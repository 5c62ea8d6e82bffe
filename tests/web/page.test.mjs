// The page around the program, in Chromium and in Firefox ESR: an address
// that holds what no link should (a NUL, the control characters, a megabyte),
// leaving a lesson with measured points, the keys lost to another window,
// the links of the downloads and the help at the classroom's screens, the
// order of Tab, and full screen through the prefixed API of older iPads.
//
//   RESONANZ_WEB_HTML  the page (build-web/resonanz.html)
//   RESONANZ_FIREFOX   Firefox ESR (/usr/bin/firefox-esr by default)
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  GatedPage, fileFromEnvironment, launchBrowser, openPage, parseScript, replayInPage,
  vgaSessionStartup,
} from './driver.mjs';

const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');

const kDefaultUsed = 'Es gilt der Startwert des Programms.';

async function startedPage(browser, params, viewport) {
  const page = await openPage(browser, html, { params: `gate=1&pace=off&${params}`, viewport });
  const gated = new GatedPage(page);
  await gated.started();
  return { page, gated };
}

// The first sweep of the VGA session, `polls` steps into it.
async function atSweep(gated, polls = 5) {
  await replayInPage(gated, [...vgaSessionStartup(), ...parseScript(`polls ${polls}\n`)],
                     async () => {}, { finalIdle: false });
}

const notice = page => page.$eval('#settings-notice', e => ({
  hidden: e.hidden, lines: [...e.querySelectorAll('p')].map(p => p.textContent),
}));

// The lesson's values as the Link button would write them.
const settingsNow = page => page.evaluate(() => Object.fromEntries(
  new URLSearchParams(Module.resonanzSettingsQuery())));

const centreOf = (page, selector) => page.$eval(selector, e => {
  const r = e.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
});

// Waits for the next dialog of the page and answers it.
function nextDialog(page, accept) {
  return new Promise(resolve => page.once('dialog', async dialog => {
    const seen = { type: dialog.type(), message: dialog.message() };
    if (accept) await dialog.accept();
    else await dialog.dismiss();
    resolve(seen);
  }));
}

const withTimeout = (promise, ms, what) => Promise.race([
  promise, new Promise((_, reject) => setTimeout(() => reject(new Error(`${what}: none in ${ms} ms`)), ms))]);

for (const kind of ['chromium', 'firefox']) {
  describe(`in ${kind}`, () => {
    let browser;
    before(async () => { browser = await launchBrowser(kind); });
    after(async () => { await browser?.close(); });

    test('an address with a NUL, separators or a megabyte in it starts the program with each ' +
         'such value refused in the notice, shown escaped and cut, and so does its reload; the ' +
         'notice can be closed', async () => {
      const long = 'a'.repeat(1000000);
      const params = `D=%00&lang=en%00&m=2%1Em%1F5&%00=1&k=${long}&x0=%1B[31m`;
      const { page, gated } = await startedPage(browser, params);
      const expected = [
        '%00=1: unbekannte Einstellung.',
        `lang=en%00: Erlaubt: de, en. ${kDefaultUsed}`,
        `D=%00: Das ist keine Zahl. ${kDefaultUsed}`,
        `m=2%1Em%1F5: Das ist keine Zahl. ${kDefaultUsed}`,
        `k=${'a'.repeat(58)}…: Das ist keine Zahl. ${kDefaultUsed}`,
        `x0=%1B[31m: Das ist keine Zahl. ${kDefaultUsed}`,
      ];
      for (const pass of ['first load', 'reload']) {
        assert.deepEqual(await notice(page), { hidden: false, lines: expected }, pass);
        await atSweep(gated);
        const now = await settingsNow(page);
        assert.deepEqual([now.lang, now.D, now.m, now.k, now.x0], ['de', '1', '1', '0.1', '0'],
                         `${pass}: every refused value left at the program's own`);
        assert.equal(await page.evaluate(() => Module.resonanzPage.ended ?? null), null, pass);
        assert.deepEqual(page.errors, [], pass);
        if (pass === 'reload') break;
        await page.reload();
        await gated.started();
      }
      // Read, the notice can go, with the keys back on the picture.
      await page.click('#settings-notice-close');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('settings-notice').hidden,
                                                  document.activeElement.id]), [true, 'screen']);
      await page.close();
    });

    test('a page that cannot go on offers to start without the settings of its address',
         async () => {
      const { page } = await startedPage(browser, 'lang=en&D=3');
      await page.evaluate(() => setTimeout(() => { throw new Error('test failure'); }, 0));
      await page.waitForFunction(() => Module.resonanzPage.ended, { timeout: 5000 });
      const link = await page.$eval('#start-plain', a => ({ href: a.href, text: a.textContent }));
      const plain = new URL(link.href);
      assert.equal(plain.pathname, new URL(page.url()).pathname);
      assert.equal(plain.search, '?lang=en', 'the language stays, the settings go');
      assert.match(link.text, /without the settings/);
      await page.close();
    });

    test('with a measured point in no saved file, leaving asks first and the language button ' +
         'asks in its own words; saved, or with no point, they leave at once', async () => {
      const { page, gated } = await startedPage(browser, '');
      await atSweep(gated);
      // m measures a point; the program then waits at its prompt.
      await replayInPage(gated, parseScript('key m\nidle\n'), async () => {});
      const marker = await page.evaluate(() => (window.stayedHere = Math.random()));
      const stillHere = async () => page.evaluate(() => window.stayedHere ?? null);

      // A reload: the browser asks; staying keeps the lesson.
      const asked = nextDialog(page, false);
      await page.evaluate(() => { location.reload(); });
      assert.equal((await withTimeout(asked, 5000, 'the question before a reload')).type,
                   'beforeunload');
      assert.equal(await stillHere(), marker, 'the lesson stayed');

      // The language button: its own question; no, and the page stays.
      const confirmed = nextDialog(page, false);
      const language = await centreOf(page, '#lesson-lang');
      await page.mouse.click(language.x, language.y);
      const question = await withTimeout(confirmed, 5000, 'the language button\'s question');
      assert.equal(question.type, 'confirm');
      assert.match(question.message, /Resonanzkurve/);
      assert.equal(await stillHere(), marker);

      // Saved: the page goes without a word.
      const save = await centreOf(page, '#save-data');
      await page.mouse.click(save.x, save.y);
      await gated.run('idle');
      await page.waitForFunction(() => document.querySelector('#printouts a') !== null,
                                 { timeout: 5000 });
      await page.reload({ timeout: 10000 });
      await gated.started();
      assert.equal(await stillHere(), null, 'reloaded');

      // A new lesson without points: the language button goes at once.
      await atSweep(gated);
      await Promise.all([page.waitForNavigation({ timeout: 10000 }),
                         page.$eval('#lesson-lang', b => b.click())]);
      assert.equal(new URL(page.url()).searchParams.get('lang'), 'en');
      await page.close();
    });

    test('the hint shows while the window has lost the keys, with the picture still the ' +
         'active element, and the picture has the keys again on return', async () => {
      const { page, gated } = await startedPage(browser, '');
      await atSweep(gated);
      const state = () => page.evaluate(() => ({
        focus: document.hasFocus(),
        active: document.activeElement?.id ?? null,
        hint: getComputedStyle(document.getElementById('focus-hint')).display,
      }));
      assert.deepEqual(await state(), { focus: true, active: 'screen', hint: 'none' });
      // A download: Firefox gives the keys to its downloads panel (the
      // window loses them, the canvas stays the active element); the hint
      // says so exactly while the window is without them.
      const save = await centreOf(page, '#save-data');
      await page.mouse.click(save.x, save.y);
      await gated.run('polls', 2);
      await page.waitForFunction(() => document.querySelector('#printouts a') !== null, { timeout: 5000 });
      // Firefox's panel takes the keys a moment after the download; Chromium's never does.
      let afterDownload = await state();
      for (let i = 0; i < 20 && afterDownload.focus; ++i) {
        await new Promise(resolve => setTimeout(resolve, 100));
        afterDownload = await state();
      }
      // Then at most one look of the page's own (it looks twice a second) later.
      await new Promise(resolve => setTimeout(resolve, 600));
      afterDownload = await state();
      assert.equal(afterDownload.active, 'screen');
      assert.equal(afterDownload.hint, afterDownload.focus ? 'none' : 'block',
                   `the hint with the window ${afterDownload.focus ? 'keeping' : 'without'} the keys`);
      // Another page in front takes the window's keys. (Asked by polling:
      // a page behind another runs no animation frames.)
      const until = async (what, wanted) => {
        for (let i = 0; i < 50; ++i) {
          const now = await state();
          if (Object.entries(wanted).every(([k, v]) => now[k] === v)) return;
          await new Promise(resolve => setTimeout(resolve, 100));
        }
        assert.fail(`${what}: ${JSON.stringify(await state())}`);
      };
      const other = await browser.newPage();
      await other.bringToFront();
      await until('another page in front', { focus: false, active: 'screen', hint: 'block' });
      await other.close();
      await page.bringToFront();
      await until('the page in front again', { focus: true, active: 'screen', hint: 'none' });
      // The keys reach the program: Up raises f err.
      const frequency = async () => Number((await settingsNow(page)).f);
      const was = await frequency();
      await replayInPage(gated, parseScript('key Up\npolls 3\n'), async () => {}, { finalIdle: false });
      assert.ok(await frequency() > was, 'Up after the return raised f err');

      assert.deepEqual(page.errors, []);
      await page.close();
    });

    for (const viewport of [{ width: 1024, height: 768 }, { width: 768, height: 1024 },
                            { width: 1366, height: 768 }]) {
      test(`at ${viewport.width}x${viewport.height} the links of the downloads are in view, the ` +
           'help shows whole lines and scrolls, and Tab goes in the order the controls stand',
           async () => {
        const { page, gated } = await startedPage(browser, '', viewport);
        await atSweep(gated);
        for (const id of ['#save-data', '#save-screen', '#save-data']) {
          const p = await centreOf(page, id);
          await page.mouse.click(p.x, p.y);
          await gated.run('polls', 2);
        }
        await page.waitForFunction(() => document.querySelectorAll('#printouts a').length === 3,
                                   { timeout: 5000 });
        const links = await page.evaluate(() => [...document.querySelectorAll('#printouts a')].map(a => {
          const r = a.getBoundingClientRect();
          const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return [a.textContent, r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 &&
                                 r.right <= innerWidth && hit === a];
        }));
        // At these sizes all three are in view, with nothing over them, the latest first.
        for (const [name, inView] of links) assert.equal(inView, true, `${name} in view`);
        assert.deepEqual(links.map(l => l[0]),
                         ['messdaten-002.csv', 'bildschirm-001.png', 'messdaten-001.csv']);
        const shown = await page.evaluate(() => {
          const text = document.getElementById('help-text');
          const line = parseFloat(getComputedStyle(text).lineHeight);
          const r = text.getBoundingClientRect();
          return {
            lines: r.height / line,
            line,
            bottom: r.bottom <= innerHeight,
            scrolls: text.scrollHeight > text.clientHeight && getComputedStyle(text).overflowY === 'auto',
          };
        });
        // Within a pixel of whole lines (a box's height is rounded to whole pixels).
        assert.ok(shown.lines >= 0.99 && Math.abs(shown.lines - Math.round(shown.lines)) * shown.line <= 1,
                  `the help shows ${shown.lines} lines`);
        assert.ok(shown.bottom, 'the help\'s box ends in the window');
        assert.ok(shown.scrolls, 'the rest of the help scrolls');

        // Tab from the picture: the buttons beside or below it, top to bottom, then the lesson's.
        await page.focus('#screen');
        const order = [];
        for (let i = 0; i < 10; ++i) {
          await page.keyboard.press('Tab');
          order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
        }
        assert.deepEqual(order, ['ferr-up', 'ferr-down', 'messpunkt', 'save-data', 'save-screen',
                                 'fullscreen', 'describe-toggle', 'sound-toggle', 'lesson-link',
                                 'lesson-lang']);
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }

    test('full screen works where the browser has only the webkit-prefixed API', async () => {
      // Only the prefixed API and its event, as Safari on iPads before
      // iPadOS 16.4 has them; where the browser has no prefixed API of its
      // own, the prefixed names stand for its unprefixed one.
      const onlyPrefixed = () => {
        const request = Element.prototype.requestFullscreen;
        const exit = Document.prototype.exitFullscreen;
        const element = Object.getOwnPropertyDescriptor(Document.prototype, 'fullscreenElement').get;
        if (!Element.prototype.webkitRequestFullscreen) {
          Element.prototype.webkitRequestFullscreen = function () { request.call(this); };
          Document.prototype.webkitExitFullscreen = function () { exit.call(this); };
          Object.defineProperty(Document.prototype, 'webkitFullscreenElement',
                                { get() { return element.call(this); }, configurable: true });
          window.addEventListener('fullscreenchange',
                                  () => document.dispatchEvent(new Event('webkitfullscreenchange')), true);
        }
        window.addEventListener('fullscreenchange', event => event.stopImmediatePropagation(), true);
        delete Element.prototype.requestFullscreen;
        delete Document.prototype.exitFullscreen;
        delete Document.prototype.fullscreenElement;
      };
      const page = await openPage(browser, html, {
        params: 'gate=1&pace=off', viewport: { width: 1024, height: 768 }, beforeLoad: onlyPrefixed,
      });
      const gated = new GatedPage(page);
      await gated.started();
      const state = () => page.evaluate(() => ({
        api: typeof document.documentElement.requestFullscreen,
        element: document.webkitFullscreenElement?.id ?? null,
        full: document.getElementById('stage').classList.contains('full'),
      }));
      assert.deepEqual(await state(), { api: 'undefined', element: null, full: false });
      const button = await centreOf(page, '#fullscreen');
      await page.mouse.click(button.x, button.y);
      await page.waitForFunction(() => document.webkitFullscreenElement, { timeout: 5000 });
      await page.waitForFunction(() => document.getElementById('stage').classList.contains('full'),
                                 { timeout: 3000 });
      assert.deepEqual(await state(), { api: 'undefined', element: 'stage', full: true });
      // In full screen the notice of a saved file stands over the picture.
      await page.evaluate(() => Module.resonanzPage.showNotice('Bildschirm gespeichert'));
      assert.equal(await page.$eval('#notice', e => getComputedStyle(e).display), 'block');
      await page.keyboard.down('Alt');
      await page.keyboard.press('Enter');
      await page.keyboard.up('Alt');
      await page.waitForFunction(() => !document.webkitFullscreenElement, { timeout: 5000 });
      await page.waitForFunction(() => !document.getElementById('stage').classList.contains('full'),
                                 { timeout: 3000 });
      assert.deepEqual(page.errors ?? [], []);
      await page.close();
    });
  });
}
