// The page's canvas in headless Chromium: it takes the size in its pixels of
// the largest 4:3 rectangle of its box, follows resizes and the device pixel
// ratio, and its pixels, drawn by the program's scaler from the changed
// parts alone, equal the scaler's reference of the same screen (worked out
// natively by window_picture_check from the program's screen before
// scaling).
//
//   RESONANZ_WEB_HTML, RESONANZ_REPLAY_TOOL as for browser.test.mjs;
//   RESONANZ_PICTURE_CHECK  window_picture_check (default: beside the replay
//                           tool, in tests/)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  GatedPage, fileFromEnvironment, launchBrowser, openPage, parseScript, replayInPage,
  vgaSessionStartup,
} from './driver.mjs';

const html = fileFromEnvironment('RESONANZ_WEB_HTML', 'the built page');
const replayTool = process.env.RESONANZ_REPLAY_TOOL && path.resolve(process.env.RESONANZ_REPLAY_TOOL);
const check = process.env.RESONANZ_PICTURE_CHECK ||
              (replayTool && path.join(path.dirname(replayTool), 'tests', 'window_picture_check'));
assert.ok(check && fs.existsSync(check), 'window_picture_check must be built (RESONANZ_PICTURE_CHECK)');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The canvas's size and place against its box, in the canvas's pixels
// (device pixels, or on the 2D canvas CSS pixels per whole multiple of the
// pixel ratio), and how many device pixels show one canvas pixel.
async function canvasFit(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const box = c.parentElement.getBoundingClientRect();
    const r = c.getBoundingClientRect();
    const ratio = Module.resonanzPage.area.ratio;
    return {
      canvas: [c.width, c.height], shown: [r.width * ratio, r.height * ratio],
      box: [Math.floor(box.width * ratio + 1e-6), Math.floor(box.height * ratio + 1e-6)],
      multiple: window.devicePixelRatio / ratio,
    };
  });
}

// The canvas's pixels, or the program's screen before scaling, as a binary
// PPM file.
async function pictureAsPpm(page, file, which) {
  const { width, height, data } = await page.evaluate(which => {
    const image = which === 'screen' ? Module.resonanzPage.screenImage()
                                     : Module.resonanzPage.canvasImage();
    let text = '';
    for (let i = 0; i < image.data.length; i += 4)
      text += String.fromCharCode(image.data[i], image.data[i + 1], image.data[i + 2]);
    return { width: image.width, height: image.height, data: btoa(text) };
  }, which);
  fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`),
                                        Buffer.from(data, 'base64')]));
}

// The canvas against the scaler's reference of the screen it was drawn from.
async function checkCanvas(page, folder, where) {
  const screen = path.join(folder, `${where}-screen.ppm`.replace(/[^\w.-]/g, '_'));
  await pictureAsPpm(page, screen, 'screen');
  const shot = path.join(folder, `${where}-canvas.ppm`.replace(/[^\w.-]/g, '_'));
  await pictureAsPpm(page, shot, 'canvas');
  try {
    return execFileSync(check, [screen, shot, '--no-cursor']).toString().trim();
  } catch (error) {
    assert.fail(`${where}: the canvas is not the scaler's picture: ${error.stdout}`);
  }
}

// The page drawn by WebGL 2 (asked for: headless Chromium has it only in
// software, where the page would take the 2D canvas by itself), or by the
// program's scaler on a 2D canvas where the browser has no WebGL 2.
const kNoWebGl2 = () => {
  const original = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
  };
};
const kWays = [
  { kind: 'webgl2', params: '&picture=webgl2' },
  { kind: '2d', params: '', beforeLoad: kNoWebGl2 },
];

// The first sweep to its prompt, then a second sweep half-way: the canvas
// has been drawn part by part since the first picture.
async function halfwayThroughTheSecondSweep(page) {
  const gated = new GatedPage(page);
  await gated.started();
  await replayInPage(gated, [...vgaSessionStartup(), ...parseScript('idle\nkey Space\npolls 300\n')],
                     async () => {}, { finalIdle: false });
  return gated;
}

for (const way of kWays)
test(`the canvas has the pixels of its 4:3 area and shows the scaler's picture (${way.kind}), ` +
     'at 1366x768, 1920x1080, smaller than the screen and at twice the pixel density', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-scaling-'));
  const page = await openPage(browser, html, {
    params: 'gate=1&pace=off' + way.params, viewport: { width: 1366, height: 768 }, beforeLoad: way.beforeLoad,
  });
  const gated = await halfwayThroughTheSecondSweep(page);
  assert.equal(await page.evaluate(() => Module.resonanzPage.pictureKind()), way.kind);
  for (const viewport of [{ width: 1366, height: 768 }, { width: 1920, height: 1080 },
                          { width: 560, height: 420 }, { width: 1024, height: 700, deviceScaleFactor: 2 }]) {
    const where = `${way.kind} ${viewport.width}x${viewport.height} at ${viewport.deviceScaleFactor || 1}x`;
    await page.setViewport(viewport);
    // The page has laid itself out for the new size (its resize observer
    // runs with the next rendered frame), then the program draws once more.
    await page.waitForFunction(() => {
      const a = Module.resonanzPage.area, r = document.getElementById('screen').parentElement.getBoundingClientRect();
      return a.ratio === window.devicePixelRatio / Math.round(window.devicePixelRatio / a.ratio) &&
             a.width === Math.floor(r.width * a.ratio + 1e-6) && a.height === Math.floor(r.height * a.ratio + 1e-6);
    }, { timeout: 5000 });
    // Some more of the sweep, drawn part by part at this size.
    await gated.run('polls', 40);
    await gated.painted();
    const fit = await canvasFit(page);
    // The largest 4:3 rectangle of the box: two sides touch it, one within a pixel.
    const [w, h] = fit.canvas;
    assert.ok(w <= fit.box[0] && h <= fit.box[1], `${where}: canvas ${w}x${h} in a box of ${fit.box}`);
    assert.ok(Math.abs(h * 4 - w * 3) <= 4, `${where}: canvas ${w}x${h} is 4:3`);
    assert.ok(w >= fit.box[0] - 1 || h >= fit.box[1] - 1, `${where}: canvas ${w}x${h} fills its box ${fit.box}`);
    assert.ok(Math.abs(fit.shown[0] - w) < 0.01 && Math.abs(fit.shown[1] - h) < 0.01,
              `${where}: canvas ${w}x${h} shown at ${fit.shown} of its pixels`);
    // WebGL draws every device pixel; the 2D canvas has one pixel per CSS
    // pixel per whole multiple of the pixel ratio.
    const multiple = way.kind === 'webgl2' ? 1 : Math.floor(viewport.deviceScaleFactor || 1);
    assert.equal(fit.multiple, multiple, `${where}: device pixels per canvas pixel`);
    console.log(`# ${where}: ${await checkCanvas(page, folder, where)}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// A lost WebGL context: the program's scaler and a 2D canvas over the
// picture take over at once, and WebGL again once the context is back.
test('when the WebGL context is lost, the 2D fallback shows the scaler\'s picture until it comes back',
     async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'resonanz-scaling-'));
  const page = await openPage(browser, html, {
    params: 'gate=1&pace=off&picture=webgl2', viewport: { width: 1024, height: 700, deviceScaleFactor: 2 },
  });
  const gated = await halfwayThroughTheSecondSweep(page);
  await page.evaluate(() => {
    window.losing = document.getElementById('screen').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.losing.loseContext();
  });
  for (const [step, kind, fallbackShown] of [['lost', '2d', true], ['restored', 'webgl2', false]]) {
    await page.waitForFunction(k => Module.resonanzPage.pictureKind() === k, { timeout: 5000 }, kind);
    await gated.run('polls', 40);
    await gated.painted();
    const fallback = await page.evaluate(() => {
      const c = document.getElementById('screen-fallback'), s = document.getElementById('screen');
      return c && { shown: getComputedStyle(c).display !== 'none', same: c.getBoundingClientRect().toJSON(),
                    canvas: s.getBoundingClientRect().toJSON(), size: [c.width, c.height, s.width, s.height] };
    });
    assert.equal(fallback.shown, fallbackShown, `${step}: the 2D canvas over the picture`);
    if (fallbackShown) {
      assert.deepEqual(fallback.same, fallback.canvas, 'the 2D canvas lies exactly over the picture');
      assert.deepEqual(fallback.size.slice(0, 2), fallback.size.slice(2), 'with the picture\'s pixels');
    }
    console.log(`# context ${step}: ${await checkCanvas(page, folder, step)}`);
    if (step === 'lost') await page.evaluate(() => window.losing.restoreContext());
  }
  assert.deepEqual(page.errors, []);
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

test('whole multiples only, on request', async () => {
  // Whole multiples only, on request: 1280x960 of the 640x480 screen fit the
  // 1920x1080 viewport's box.
  const whole = await openPage(browser, html, { params: 'gate=1&pace=off&scale=integer',
                                                viewport: { width: 1920, height: 1080 } });
  const wholeGated = new GatedPage(whole);
  await wholeGated.started();
  await replayInPage(wholeGated, vgaSessionStartup(), async () => {}, { finalIdle: false });
  await wholeGated.run('reads');
  await wholeGated.painted();
  const wholeFit = await canvasFit(whole);
  assert.deepEqual(wholeFit.canvas.map(n => n % 640 === 0 || n % 480 === 0), [true, true],
                   `?scale=integer: canvas ${wholeFit.canvas} of whole multiples`);
  assert.equal(wholeFit.canvas[0] / 640, wholeFit.canvas[1] / 480);
  assert.deepEqual(whole.errors, []);
  await whole.close();
});
