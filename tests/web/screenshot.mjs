// The README's picture of the page: resonanz.html in headless Chromium after
// a few sweeps at the eigenfrequency, with its buttons and help.
//
//   node screenshot.mjs PAGE OUT.png
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GatedPage, launchBrowser, openPage, parseScript, replayInPage } from './driver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [html, out] = process.argv.slice(2);
const session = parseScript(fs.readFileSync(path.join(here, 'scripts', 'vga-session.replay'), 'utf8'));
const startup = session.slice(0, session.findIndex(c => c.name === 'snapshot') - 1);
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
