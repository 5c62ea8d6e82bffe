// Figures of the browser build, measured in headless Chromium (reported,
// never pass/fail):
//   - the size of resonanz.html;
//   - the time from opening the file to the first frame on the canvas;
//   - a full-width sweep with the pace off, against the native replay tool
//     measured alternately with it in the same rounds;
//   - the CPU the page takes during a sweep at the window's pace and while
//     it waits at " Weiter ?".
//
//   node figures.mjs PAGE REPLAY_TOOL
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openPage } from './driver.mjs';
import { cpuShare, gatedStartup, median } from './measure.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [html, replayTool] = process.argv.slice(2).map(p => path.resolve(p));
const kRepeats = 5;
const kCpuSeconds = 10;

// The machine: every absolute figure depends on it and on what else runs.
const cpuModel = os.cpus()[0]?.model ?? 'unknown CPU';
const loadBefore = os.loadavg();

const browser = await launchBrowser();
const figures = {};
figures.sizeBytes = fs.statSync(html).size;

// Opening the file: navigation start to the first painted frame.
const firstFrames = [];
for (let i = 0; i < kRepeats; ++i) {
  const page = await openPage(browser, html);
  await page.waitForFunction(() => window.Module && Module.resonanzPage.firstPaint !== null);
  firstFrames.push(await page.evaluate(() => Module.resonanzPage.firstPaint));
  await page.close();
}
figures.firstFrameMs = median(firstFrames);

// Full-width sweeps as fast as the program runs them, in the page and in the
// native replay tool, measured alternately in the same rounds: the machine
// is shared, and its load moves both the same way only when they are timed
// side by side. The ratio is taken per round, from a page's figure and the
// native figures measured just before and just after it.
//
// In the page only the time the program ran counts (from naming a run
// command to being held again), not the test driver's round trips. The first
// sweep of a page is timed on its own: the browser runs new WebAssembly code
// first from a quick translation and optimises what turns out hot meanwhile.
// The native figure leaves out the first sweep too (it goes with the
// start-up): the start-up and one sweep against the start-up and
// kNativeSweeps more, in one process each (so many that the start of a
// process, a few milliseconds that vary, hardly counts).
const kSweeps = 20;
const kRounds = 5;
// Then kSettledSweeps more, once the hot code has long been optimised.
const kSettledSweeps = 40;
const kNativeSweeps = 200;

function nativeRun(sweeps) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-figures-'));
  const lines = fs.readFileSync(path.join(here, 'scripts', 'vga-session.replay'), 'utf8').split('\n');
  const cut = lines.findIndex(l => l.startsWith('snapshot first-sweep.png')) - 1;
  const script = path.join(folder, 'run.replay');
  fs.writeFileSync(script, lines.slice(0, cut).join('\n') + '\n' + 'idle\nkey Space\n'.repeat(sweeps) + 'idle\n');
  const start = process.hrtime.bigint();
  execFileSync(replayTool, [script], { cwd: folder });
  fs.rmSync(folder, { recursive: true, force: true });
  return Number(process.hrtime.bigint() - start) / 1e6;
}
const nativeSweep = () => (nativeRun(kNativeSweeps + 1) - nativeRun(1)) / kNativeSweeps;

const rounds = [];
for (let r = 0; r < kRounds; ++r) {
  const nativeBefore = nativeSweep();
  const { page, gated } = await gatedStartup(browser, html, { params: 'gate=1&pace=off' });
  const timedRun = async () => {
    await gated.run('idle');
    const ran = await page.evaluate(() => Module.resonanzGate.heldAt - Module.resonanzGate.runAt);
    await page.keyboard.press('Space');
    return ran;
  };
  const timedRuns = async count => {
    let ran = 0;
    for (let i = 0; i < count; ++i) ran += await timedRun();
    return ran / count;
  };
  const first = await timedRun();
  const early = await timedRuns(kSweeps);
  const nativeBetween = nativeSweep();
  const settled = await timedRuns(kSettledSweeps);
  await page.close();
  const nativeAfter = nativeSweep();
  rounds.push({
    first, early, settled, native: [nativeBefore, nativeBetween, nativeAfter],
    earlyRatio: early / ((nativeBefore + nativeBetween) / 2),
    settledRatio: settled / ((nativeBetween + nativeAfter) / 2),
  });
}
figures.browserSweepMs = median(rounds.map(r => r.early));
figures.nativeSweepMs = median(rounds.flatMap(r => r.native));
figures.sweepRatio = median(rounds.map(r => r.earlyRatio));
figures.settledRatio = median(rounds.map(r => r.settledRatio));
const range = (values, digits = 2) =>
  `${Math.min(...values).toFixed(digits)}-${Math.max(...values).toFixed(digits)}`;

// A sweep at the window's pace: the CPU over 3.5 s of its 4 s.
{
  const { page, gated } = await gatedStartup(browser, html, { params: 'gate=1' });
  await gated.run('polls', 1);
  await page.evaluate(() => Module.resonanzGate.run(1, 623));
  figures.cpuDuringSweep = await cpuShare(browser, 3.5);
  await page.close();
}

// Waiting at " Weiter ?" after the first sweep, at the window's pace; the
// same browser with an empty page for comparison.
{
  const { page, gated } = await gatedStartup(browser, html, { params: 'gate=1' });
  await gated.run('idle');
  // A run command the prompt never satisfies (a billion ticks): the program
  // waits on its own as it does without a test driver.
  await page.evaluate(() => Module.resonanzGate.run(2, 1e9));
  figures.cpuAtPrompt = await cpuShare(browser, kCpuSeconds);
  await page.close();
  const blank = await browser.newPage();
  await blank.goto('about:blank');
  figures.cpuBlankPage = await cpuShare(browser, kCpuSeconds);
  await blank.close();
}
await browser.close();

const loadAfter = os.loadavg();
const load = values => values.map(v => v.toFixed(2)).join(' ');
console.log(`machine:                       ${cpuModel}, ${os.cpus().length} cores; ` +
            `load (1, 5, 15 min) ${load(loadBefore)} before, ${load(loadAfter)} after`);
const mb = figures.sizeBytes / 1e6;
console.log(`resonanz.html:                 ${figures.sizeBytes} bytes (${mb.toFixed(2)} MB; goal <= 1.5 MB)`);
console.log(`first frame after opening:     ${figures.firstFrameMs.toFixed(0)} ms (median of ${kRepeats}; goal <= 1000 ms)`);
console.log(`full-width sweep, pace off:    ${figures.browserSweepMs.toFixed(2)} ms in the browser ` +
            `(means of the ${kSweeps} after a page's first, ${kRounds} pages: ` +
            `${range(rounds.map(r => r.early))} ms), ${figures.nativeSweepMs.toFixed(2)} ms native replay ` +
            `(${range(rounds.flatMap(r => r.native))} ms); paired per round ` +
            `${figures.sweepRatio.toFixed(2)}x (${range(rounds.map(r => r.earlyRatio))}x); goal <= 3x`);
console.log(`the next ${kSettledSweeps} sweeps:           ${range(rounds.map(r => r.settled))} ms; ` +
            `paired per round ${figures.settledRatio.toFixed(2)}x (${range(rounds.map(r => r.settledRatio))}x)`);
console.log(`the page's first sweep:        ${range(rounds.map(r => r.first))} ms (${kRounds} pages)`);
console.log(`CPU during a paced sweep:      ${(figures.cpuDuringSweep * 100).toFixed(1)} % of a core (whole browser)`);
console.log(`CPU waiting at " Weiter ?":    ${(figures.cpuAtPrompt * 100).toFixed(1)} % of a core ` +
            `(whole browser; an empty page: ${(figures.cpuBlankPage * 100).toFixed(1)} %)`);
