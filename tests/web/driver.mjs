// Driving resonanz.html in headless Chromium (or Firefox) with real input events, in lock
// step with the program (the page's `gate` parameter), from the same replay
// scripts the native replay tool runs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.RESONANZ_CHROMIUM || '/usr/bin/chromium';
export const firefoxPath = process.env.RESONANZ_FIREFOX || '/usr/bin/firefox-esr';

// The file the environment variable `name` gives, as an absolute path; a
// test file stops at once when it is unset or the file is not there.
export function fileFromEnvironment(name, what) {
  const file = process.env[name] && path.resolve(process.env[name]);
  assert.ok(file && fs.existsSync(file), `${name} must name ${what}`);
  return file;
}

// Headless Chromium; as root (CI) it cannot use its sandbox. With
// 'firefox', headless Firefox ESR, driven over WebDriver BiDi.
export async function launchBrowser(kind = 'chromium') {
  if (kind === 'firefox')
    return puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath, headless: true });
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: asRoot ? ['--no-sandbox', '--headless=new'] : [],
  });
}

// Opens the page from disk; `downloads` names a folder for its downloads,
// `beforeLoad` a function run in the page before its own scripts.
export async function openPage(browser, htmlPath, { params = '', viewport, downloads, beforeLoad } = {}) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setViewport(viewport || { width: 1000, height: 640 });
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  page.errors = errors;
  if (downloads) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  const url = pathToFileURL(path.resolve(htmlPath)).href + (params ? '?' + params : '');
  await page.goto(url);
  return page;
}

// ---------------------------------------------------------------- scripts

// The replay format's commands, as far as the browser tests use them.
export function parseScript(text) {
  const commands = [];
  text.split('\n').forEach((raw, index) => {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) return;
    const space = line.indexOf(' ');
    const name = space < 0 ? line : line.slice(0, space);
    if (name === 'type') {
      commands.push({ name, text: raw.slice(raw.indexOf('type') + 5), line: index + 1 });
      return;
    }
    const args = (space < 0 ? '' : line.slice(space + 1)).split(/\s+/).filter(a => a !== '');
    const comment = args.findIndex(a => a.startsWith('#'));
    if (comment >= 0) args.length = comment;
    commands.push({ name, args, line: index + 1 });
  });
  return commands;
}

// The start-up of the VGA session, up to the key that closes the
// information window: the first sweep starts at the next run command.
export function vgaSessionStartup() {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const session = parseScript(fs.readFileSync(path.join(here, 'scripts', 'vga-session.replay'), 'utf8'));
  return session.slice(0, session.findIndex(c => c.name === 'snapshot') - 1);
}

const kRunKinds = { idle: 0, polls: 1, ticks: 2, reads: 3 };

const kKeyNames = {
  enter: 'Enter', esc: 'Escape', backspace: 'Backspace', tab: 'Tab', up: 'ArrowUp',
  down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', home: 'Home', end: 'End',
  delete: 'Delete', space: ' ',
};

export function puppeteerKey(name) {
  const lower = name.toLowerCase();
  if (kKeyNames[lower]) return kKeyNames[lower];
  if (/^f([1-9]|10)$/.test(lower)) return 'F' + lower.slice(1);
  if (name.length === 1 && name >= ' ' && name <= '~') return name;
  throw new Error(`key '${name}' cannot be typed on the test keyboard`);
}

function buttonNames(spec) {
  return spec.toLowerCase().split('+');
}

// The program at its gate: every run command it has satisfied is counted.
export class GatedPage {
  constructor(page) {
    this.page = page;
    this.finished = 0;
  }

  // The program holds at its first read, wait or poll.
  async started() {
    await this.page.waitForFunction(() => window.Module && Module.resonanzGate.finished >= 0,
                                    { timeout: 20000 });
    this.finished = await this.page.evaluate(() => Module.resonanzGate.finished);
  }

  async run(kind, count = 0, timeout = 60000) {
    const target = this.finished + 1;
    await this.page.evaluate((k, c) => Module.resonanzGate.run(k, c), kRunKinds[kind], count);
    await this.page.waitForFunction(n => Module.resonanzGate.finished >= n, { timeout, polling: 2 },
                                    target);
    this.finished = target;
  }

  // Screen pixel (x, y) to a point of the page inside that pixel. Mouse
  // events carry whole CSS pixels: the first whole one inside the pixel's
  // span, where there is one.
  async pagePoint(x, y) {
    return this.page.evaluate((sx, sy) => {
      const r = document.getElementById('screen').getBoundingClientRect();
      const s = Module.resonanzPage.screen;
      const inside = (start, size, pixels, p) => {
        const from = start + p * size / pixels, to = start + (p + 1) * size / pixels;
        const whole = Math.ceil(from);
        return whole < to ? whole : (from + to) / 2;
      };
      return { x: inside(r.left, r.width, s.width, sx), y: inside(r.top, r.height, s.height, sy) };
    }, x, y);
  }

  async move(x, y) {
    const p = await this.pagePoint(x, y);
    await this.page.mouse.move(p.x, p.y);
  }

  // Waits until the latest frame the program handed over is on the canvas.
  async painted() {
    await this.page.waitForFunction(
      () => Module.resonanzPage.framesPainted === Module.resonanzPage.framesShown, { timeout: 5000 });
  }
}

// Carries out a script in the page; `onFile(kind, name)` is called for the
// commands that write files in the replay tool (snapshot, printout, data,
// describe). Input
// left at the end is taken as the replay tool takes it, unless `finalIdle`
// is false (the caller goes on with run commands of its own).
export async function replayInPage(gated, commands, onFile, { finalIdle = true } = {}) {
  const { page } = gated;
  let inputSinceRun = false;
  for (const command of commands) {
    const a = command.args || [];
    switch (command.name) {
      case 'adapter':
        break;  // given to the page as its URL parameter
      case 'key': {
        // Shift+NAME: the key with Shift held.
        const shifted = /^shift\+(.+)$/i.exec(a[0]);
        if (shifted) await page.keyboard.down('Shift');
        await page.keyboard.press(puppeteerKey(shifted ? shifted[1] : a[0]));
        if (shifted) await page.keyboard.up('Shift');
        inputSinceRun = true;
        break;
      }
      case 'type':
        for (const ch of command.text) await page.keyboard.press(puppeteerKey(ch));
        inputSinceRun = true;
        break;
      case 'move':
        await gated.move(Number(a[0]), Number(a[1]));
        inputSinceRun = true;
        break;
      case 'press':
        for (const b of buttonNames(a[0])) await page.mouse.down({ button: b });
        inputSinceRun = true;
        break;
      case 'release':
        for (const b of buttonNames(a[0])) await page.mouse.up({ button: b });
        inputSinceRun = true;
        break;
      case 'click': {
        const button = a[2] || 'left';
        await gated.move(Number(a[0]), Number(a[1]));
        await page.mouse.down({ button });
        await gated.run('reads');
        await page.mouse.up({ button });
        await gated.run('reads');
        inputSinceRun = false;
        break;
      }
      case 'tap': {
        // A finger: the page's touch events, which the program is told are one.
        const p = await gated.pagePoint(Number(a[0]), Number(a[1]));
        await page.touchscreen.tap(p.x, p.y);
        await gated.run('reads');
        await gated.run('reads');
        inputSinceRun = false;
        break;
      }
      case 'idle':
        await gated.run('idle');
        inputSinceRun = false;
        break;
      case 'polls':
      case 'ticks':
        await gated.run(command.name, Number(a[0]));
        inputSinceRun = false;
        break;
      case 'snapshot':
      case 'printout':
      case 'data':
      case 'describe':
        await onFile(command.name, a[0], command.line);
        break;
      default:
        throw new Error(`line ${command.line}: '${command.name}' is not used in browser tests`);
    }
  }
  // As the replay tool does: input at the very end is taken before stopping.
  if (inputSinceRun && finalIdle) await gated.run('idle');
}

// Runs the native replay tool on a script in a fresh folder, with the
// options given before the script (['--lang=en']); returns the folder.
export function runNativeReplay(replayTool, scriptText, label, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `resonanz-${label}-`));
  const scriptPath = path.join(folder, 'script.replay');
  fs.writeFileSync(scriptPath, scriptText);
  execFileSync(replayTool, [...options, scriptPath], { cwd: folder, stdio: ['ignore', 'ignore', 'inherit'] });
  return folder;
}

// Compares pictures inside the page: the program's screen before scaling
// (null) or a PNG file against a PNG file. Returns null when they are the
// same, pixel for pixel, else a description of the difference.
export async function pictureDifference(page, actualFile, expectedFile) {
  const read = file => (file === null ? null : fs.readFileSync(file).toString('base64'));
  return page.evaluate(async (actualData, expectedData) => {
    async function pixels(data) {
      if (data === null) return Module.resonanzPage.screenImage();
      const bytes = Uint8Array.from(atob(data), ch => ch.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                             { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const c = document.createElement('canvas');
      c.width = bitmap.width;
      c.height = bitmap.height;
      const context = c.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, c.width, c.height);
    }
    const actual = await pixels(actualData);
    const expected = await pixels(expectedData);
    if (actual.width !== expected.width || actual.height !== expected.height)
      return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
    let count = 0;
    let first = null;
    const a = actual.data, e = expected.data;
    for (let i = 0; i < e.length; i += 4) {
      if (a[i] === e[i] && a[i + 1] === e[i + 1] && a[i + 2] === e[i + 2]) continue;
      if (first === null) {
        const p = i / 4;
        first = `(${p % expected.width}, ${Math.floor(p / expected.width)}): ` +
                `rgb(${a.slice(i, i + 3).join(',')}) instead of rgb(${e.slice(i, i + 3).join(',')})`;
      }
      ++count;
    }
    return count === 0 ? null : `${count} pixels differ, the first at ${first}`;
  }, read(actualFile), read(expectedFile));
}

// ---------------------------------------------------------------- files

// Waits until a download has arrived (under its own name only once it is complete).
export async function waitForFile(file, timeout = 10000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) return;
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  throw new Error(`${path.basename(file)} did not arrive`);
}

// Where a data file differs from the replay tool's: null when every line has
// the same fields, the texts alike and the numbers within 1e-12 of each
// other. The browser's C library computes the sine of some arguments one
// bit away from the native one; the curves are the same to the pixel, but
// a number written with all its digits can differ in the last of them. The
// German and the international number format are both read.
export function csvDifference(actualBytes, expectedBytes) {
  if (actualBytes.subarray(0, 3).toString('hex') !== expectedBytes.subarray(0, 3).toString('hex'))
    return 'the files do not begin alike (byte order mark)';
  const actual = actualBytes.toString('utf8').split('\r\n');
  const expected = expectedBytes.toString('utf8').split('\r\n');
  if (actual.length !== expected.length) return `${actual.length} lines, expected ${expected.length}`;
  // The German format: ';' and a decimal comma; the international one: ','
  // and a decimal point, with a field that holds a ',' in double quotes.
  const german = expected.some(line => line.startsWith('Parameter;'));
  const separator = german ? ';' : ',';
  const number = german ? /^-?[0-9]+(,[0-9]+)?(E[-+]?[0-9]+)?$/ : /^-?[0-9]+(\.[0-9]+)?(E[-+]?[0-9]+)?$/;
  const split = line => {
    const fields = [];
    let field = '', quoted = false;
    for (const c of line) {
      if (c === '"') quoted = !quoted;
      else if (c === separator && !quoted) { fields.push(field); field = ''; }
      else field += c;
    }
    return [...fields, field];
  };
  for (let i = 0; i < expected.length; ++i) {
    const a = split(actual[i]);
    const e = split(expected[i]);
    if (a.length !== e.length) return `line ${i + 1}: ${a.length} fields, expected ${e.length}`;
    for (let f = 0; f < e.length; ++f) {
      if (a[f] === e[f]) continue;
      if (number.test(a[f]) && number.test(e[f])) {
        const x = Number(a[f].replace(',', '.')), y = Number(e[f].replace(',', '.'));
        if (Math.abs(x - y) <= 1e-12 * Math.max(Math.abs(x), Math.abs(y))) continue;
      }
      return `line ${i + 1}, field ${f + 1}: "${a[f]}" instead of "${e[f]}"`;
    }
  }
  return null;
}
