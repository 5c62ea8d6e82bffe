// The whole browser's CPU during a sweep at the window's pace, for two
// builds of the page side by side in one run (reported, never pass/fail):
// at the viewports 1366x768 and 1920x1080, at pixel ratios 1 and 2, the
// pages taking turns, each measured kRounds times (median). This build is
// measured twice: as it draws in this browser by itself, and with WebGL 2
// asked for (?picture=webgl2), which headless Chromium renders in software.
//
//   node scaling-figures.mjs BASELINE.html PAGE.html
import os from 'node:os';
import path from 'node:path';
import { launchBrowser } from './driver.mjs';
import { cpuShare, gatedStartup, median } from './measure.mjs';

const builds = { baseline: path.resolve(process.argv[2]), build: path.resolve(process.argv[3]) };
const pages = {
  baseline: { html: builds.baseline, params: '' },
  build: { html: builds.build, params: '' },
  webgl: { html: builds.build, params: '&picture=webgl2' },
};
const only = process.env.RESONANZ_FIGURES_ONLY;  // e.g. "1366x768@2", for a quick look
const kRounds = 3;
const kSeconds = 3.5;  // of the sweep's 4 s
async function sweepCpu(browser, { html, params }, viewport) {
  const { page, gated } = await gatedStartup(browser, html, { params: 'gate=1' + params, viewport });
  await gated.run('polls', 1);
  const size = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const kind = Module.resonanzPage.pictureKind ? ' ' + Module.resonanzPage.pictureKind() : '';
    return `${c.width}x${c.height}${kind}`;
  });
  await page.evaluate(() => Module.resonanzGate.run(1, 623));
  const share = await cpuShare(browser, kSeconds);
  await page.close();
  return { share, size };
}

const browser = await launchBrowser();
console.log(`machine: ${os.cpus()[0]?.model}, ${os.cpus().length} cores, load ${os.loadavg().map(l => l.toFixed(2)).join(' ')} at the start`);
const percent = v => (v * 100).toFixed(1);
for (const size of [{ width: 1366, height: 768 }, { width: 1920, height: 1080 }])
  for (const deviceScaleFactor of [1, 2]) {
    const viewport = { ...size, deviceScaleFactor };
    if (only && only !== `${size.width}x${size.height}@${deviceScaleFactor}`) continue;
    const shares = { baseline: [], build: [], webgl: [] };
    const sizes = {};
    for (let round = 0; round < kRounds; ++round)
      for (const which of Object.keys(shares)) {
        const { share, size: canvas } = await sweepCpu(browser, pages[which], viewport);
        shares[which].push(share);
        sizes[which] = canvas;
      }
    const m = Object.fromEntries(Object.entries(shares).map(([k, v]) => [k, median(v)]));
    const list = values => values.map(percent).join(', ');
    console.log(`${size.width}x${size.height} at ${deviceScaleFactor}x, paced sweep, whole browser, % of a core: ` +
                `baseline ${percent(m.baseline)} (canvas ${sizes.baseline}; ${list(shares.baseline)}), ` +
                `this build ${percent(m.build)} (canvas ${sizes.build}; ${list(shares.build)}) ` +
                `${(m.build / m.baseline).toFixed(2)}x, ` +
                `with WebGL 2 asked for ${percent(m.webgl)} (${list(shares.webgl)}) ` +
                `${(m.webgl / m.baseline).toFixed(2)}x the baseline`);
  }
console.log(`load ${os.loadavg().map(l => l.toFixed(2)).join(' ')} at the end`);
await browser.close();
