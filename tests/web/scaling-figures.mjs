// The whole browser's CPU during a sweep at the window's pace, for two
// builds of the page side by side in one run (reported, never pass/fail):
// at the viewports 1366x768 and 1920x1080, the pages taking turns, each
// measured kRounds times (median).
//
//   node scaling-figures.mjs BASELINE.html PAGE.html
import os from 'node:os';
import path from 'node:path';
import { launchBrowser } from './driver.mjs';
import { cpuShare, gatedStartup, median } from './measure.mjs';

const pages = { baseline: path.resolve(process.argv[2]), build: path.resolve(process.argv[3]) };
const kRounds = 3;
const kSeconds = 3.5;  // of the sweep's 4 s
async function sweepCpu(browser, html, viewport) {
  const { page, gated } = await gatedStartup(browser, html, { params: 'gate=1', viewport });
  await gated.run('polls', 1);
  const size = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return `${c.width}x${c.height}`;
  });
  await page.evaluate(() => Module.resonanzGate.run(1, 623));
  const share = await cpuShare(browser, kSeconds);
  await page.close();
  return { share, size };
}

const browser = await launchBrowser();
console.log(`machine: ${os.cpus().length} cores, load ${os.loadavg().map(l => l.toFixed(2)).join(' ')} at the start`);
for (const viewport of [{ width: 1366, height: 768 }, { width: 1920, height: 1080 }]) {
  const shares = { baseline: [], build: [] };
  const sizes = {};
  for (let round = 0; round < kRounds; ++round)
    for (const which of ['baseline', 'build']) {
      const { share, size } = await sweepCpu(browser, pages[which], viewport);
      shares[which].push(share);
      sizes[which] = size;
    }
  const base = median(shares.baseline), mine = median(shares.build);
  const list = values => values.map(v => (v * 100).toFixed(1)).join(', ');
  console.log(`viewport ${viewport.width}x${viewport.height}: paced sweep, whole browser: ` +
              `baseline ${(base * 100).toFixed(1)} % (canvas ${sizes.baseline}; ${list(shares.baseline)}), ` +
              `this build ${(mine * 100).toFixed(1)} % (canvas ${sizes.build}; ${list(shares.build)}) ` +
              `of a core: ${(mine / base).toFixed(2)}x (goal <= 1.5x)`);
}
console.log(`load ${os.loadavg().map(l => l.toFixed(2)).join(' ')} at the end`);
await browser.close();
