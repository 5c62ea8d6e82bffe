// The README's picture of the page: resonanz.html in headless Chromium after
// a few sweeps at the eigenfrequency, with its buttons and help.
//
//   node screenshot.mjs PAGE OUT.png
import path from 'node:path';
import {
  GatedPage, launchBrowser, openPage, parseScript, replayInPage, vgaSessionStartup,
} from './driver.mjs';

const [html, out] = process.argv.slice(2);
const startup = vgaSessionStartup();
// The left button held for 39 plot steps raises f err from 0.12 Hz to the
// eigenfrequency, 0.159 Hz; three more sweeps let the amplitude grow.
const atResonance = parseScript(
  'idle\nkey Space\npolls 2\nmove 320 240\npress left\npolls 39\nrelease left\nidle\n' +
  'key Space\nidle\nkey Space\nidle\nkey Space\nidle\n');

const browser = await launchBrowser();
const page = await openPage(browser, path.resolve(html),
                            { params: 'gate=1&pace=off', viewport: { width: 1024, height: 720 } });
const gated = new GatedPage(page);
await gated.started();
await replayInPage(gated, [...startup, ...atResonance], async () => {});
await gated.painted();
await page.screenshot({ path: out });
await browser.close();
