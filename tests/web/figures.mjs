// Figures of the browser build, measured in headless Chromium (reported,
// never pass/fail):
//   - the size of resonanz.html;
//   - the time from opening the file to the first frame on the canvas;
//   - a full-width sweep with the pace off, against the native replay tool
//     measured alternately with it in the same rounds, with the time the
//     page spends presenting the picture (the program handing it over, the
//     page painting it, the last frame of the sweep included) and without,
//     at one and two device pixels per CSS pixel;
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

// A timed run with presenting: from naming the run to the last picture
// handed over, and the page's painting of that last picture; without: up to
// the run's end, less the time spent handing pictures over and painting
// them on the way.
async function timedSweep(page, gated) {
  const before = await page.evaluate(() => ({
    present: Module.resonanzGate.presentMilliseconds, paint: Module.resonanzPage.paintMilliseconds,
  }));
  await gated.run('idle');
  await gated.painted();
  const t = await page.evaluate(() => {
    const g = Module.resonanzGate;
    return { runAt: g.runAt, satisfiedAt: g.satisfiedAt, heldAt: g.heldAt, present: g.presentMilliseconds,
             paintedBefore: g.paintedBefore, paint: Module.resonanzPage.paintMilliseconds };
  });
  await page.keyboard.press('Space');
  const lastPaint = t.paint - t.paintedBefore;
  // The last Present stands between satisfiedAt and heldAt.
  const presentOnTheWay = t.present - before.present - (t.heldAt - t.satisfiedAt);
  return {
    with: t.heldAt - t.runAt + lastPaint,
    without: t.satisfiedAt - t.runAt - presentOnTheWay - (t.paintedBefore - before.paint),
    handing: t.present - before.present,
    painting: t.paint - before.paint,
  };
}
// At one and two device pixels per CSS pixel as the page draws by itself,
// and at two with WebGL 2 asked for (in software where no graphics driver
// is at hand).
const kWays = [
  { name: '1x', deviceScaleFactor: 1, params: '' },
  { name: '2x', deviceScaleFactor: 2, params: '' },
  { name: '2x, ?picture=webgl2', deviceScaleFactor: 2, params: '&picture=webgl2' },
];
const rounds = [];
for (let r = 0; r < kRounds; ++r) {
  const round = { native: [], byRatio: {} };
  round.native.push(nativeSweep());
  for (const way of kWays) {
    const { page, gated } = await gatedStartup(browser, html, {
      params: 'gate=1&pace=off' + way.params,
      viewport: { width: 1000, height: 640, deviceScaleFactor: way.deviceScaleFactor },
    });
    const timedSweeps = async count => {
      const sum = { with: 0, without: 0, handing: 0, painting: 0 };
      for (let i = 0; i < count; ++i) {
        const t = await timedSweep(page, gated);
        for (const key of Object.keys(sum)) sum[key] += t[key];
      }
      return Object.fromEntries(Object.entries(sum).map(([key, value]) => [key, value / count]));
    };
    const first = (await timedSweep(page, gated)).with;
    const early = await timedSweeps(kSweeps);
    const nativeBetween = nativeSweep();
    const settled = await timedSweeps(kSettledSweeps);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return `${c.width}x${c.height} ${Module.resonanzPage.pictureKind()}`;
    });
    await page.close();
    const nativeAfter = nativeSweep();
    const nativeBefore = round.native[round.native.length - 1];
    round.native.push(nativeBetween, nativeAfter);
    const earlyNative = (nativeBefore + nativeBetween) / 2, settledNative = (nativeBetween + nativeAfter) / 2;
    round.byRatio[way.name] = {
      first, early, settled, canvas,
      earlyRatio: early.with / earlyNative, earlyRatioWithout: early.without / earlyNative,
      settledRatio: settled.with / settledNative, settledRatioWithout: settled.without / settledNative,
    };
  }
  rounds.push(round);
}
figures.nativeSweepMs = median(rounds.flatMap(r => r.native));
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
console.log(`native replay, one sweep:      ${figures.nativeSweepMs.toFixed(2)} ms ` +
            `(${range(rounds.flatMap(r => r.native))} ms)`);
for (const { name: ratio } of kWays) {
  const of = key => rounds.map(r => r.byRatio[ratio][key]);
  const ms = (list, part) => `${median(list.map(v => v[part])).toFixed(2)} ms (${range(list.map(v => v[part]))})`;
  const x = list => `${median(list).toFixed(2)}x (${range(list)}x)`;
  console.log(`full-width sweep, pace off, ${ratio} (canvas ${rounds[0].byRatio[ratio].canvas}):`);
  console.log(`  the ${kSweeps} after a page's first:  with presenting ${ms(of('early'), 'with')}, ` +
              `paired ${x(of('earlyRatio'))}; without ${ms(of('early'), 'without')}, ` +
              `paired ${x(of('earlyRatioWithout'))}; goal with presenting <= 2.5x`);
  console.log(`    presenting: the program handing pictures over ${ms(of('early'), 'handing')}, ` +
              `the page painting them ${ms(of('early'), 'painting')}`);
  console.log(`  the next ${kSettledSweeps}:             with presenting ${ms(of('settled'), 'with')}, ` +
              `paired ${x(of('settledRatio'))}; without ${ms(of('settled'), 'without')}, ` +
              `paired ${x(of('settledRatioWithout'))}`);
  console.log(`  the page's first sweep:      ${range(of('first'))} ms (${kRounds} pages)`);
}
console.log(`CPU during a paced sweep:      ${(figures.cpuDuringSweep * 100).toFixed(1)} % of a core (whole browser)`);
console.log(`CPU waiting at " Weiter ?":    ${(figures.cpuAtPrompt * 100).toFixed(1)} % of a core ` +
            `(whole browser; an empty page: ${(figures.cpuBlankPage * 100).toFixed(1)} %)`);
