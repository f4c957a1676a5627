// The web benchmarks, in Debian's Chromium (software WebGL), each beside its floor,
// a bare SDL2 page built by the same toolchain (bench/web/bare_page.cpp):
//   - first frame: from main() to the first frame the page shows, the app's welcome
//     against the bare page's one picture and two texts (median of 5; goal <= 1.5x);
//   - frames of the vowels' Listen test, p50/p99 of the intervals between shown
//     frames, against the bare page presenting a full frame each time;
//   - the first visit's bytes, as a static server sends them, plain and gzip'd, by
//     file: what the service worker keeps at install and one Spanish of the voices.
// Run by `make web-bench` (after `make web`).
import { spawn, execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startApp, tap, waitFor } from '../../tests/web/app-page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const port = Number(process.env.PERICO_WEB_BENCH_PORT || 8362);
const base = `http://127.0.0.1:${port}`;
const size = { width: 1280, height: 720 };
const runs = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * q))];

// Wraps callMain so that the time from main() to the next shown frame is kept.
function timeFirstFrame() {
  const call = Module.callMain;
  Module.callMain = function (args) {
    const start = performance.now();
    call(args);
    requestAnimationFrame(() => { window.firstFrame = performance.now() - start; });
  };
}

// The intervals between the frames the page shows, for `seconds`.
function frameIntervals(seconds) {
  return new Promise((resolve) => {
    const times = [];
    const end = performance.now() + seconds * 1000;
    function step(now) {
      times.push(now);
      if (now < end) requestAnimationFrame(step);
      else resolve(times.slice(1).map((t, i) => t - times[i]));
    }
    requestAnimationFrame(step);
  });
}

async function firstFrameOfApp(browser) {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  await page.goto(`${base}/web/`);
  await page.waitForFunction(() => document.getElementById('start-text').textContent === 'Toca para empezar');
  await page.evaluate(timeFirstFrame);
  await page.touchscreen.tap(size.width / 2, size.height / 2);
  const ms = await (await page.waitForFunction(() => window.firstFrame)).jsonValue();
  await context.close();
  return ms;
}

async function barePage(browser, seconds) {
  const context = await browser.newContext({ viewport: size });
  const page = await context.newPage();
  await page.goto(`${base}/web-bench/bare.html`);
  await page.waitForFunction(() => window.ready);
  await page.evaluate(timeFirstFrame);
  await page.evaluate(() => Module.callMain([]));
  const first = await (await page.waitForFunction(() => window.firstFrame)).jsonValue();
  const intervals = seconds ? await page.evaluate(frameIntervals, seconds) : [];
  await context.close();
  return { first, intervals };
}

async function listenFrames(browser) {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  await startApp(page, `${base}/web/`);
  await tap(page, 'ButtonAceptar');
  await tap(page, 'ButtonAprenderAleer');
  await tap(page, 'ButtonNeptuno');
  await tap(page, 'ButtonEscucharAEIOU');
  await waitFor(page, 'SilabaEscuchar (0)', 30);
  const intervals = await page.evaluate(frameIntervals, 10);
  await context.close();
  return intervals;
}

// The bytes of one file as a static server sends it, plain and gzip'd.
function fileBytes(file) {
  return { plain: statSync(file).size, gzipped: gzipSync(readFileSync(file), { level: 6 }).length };
}

// Every file under `folder`, by its path in build/web/.
function filesUnder(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
    ? filesUnder(path.join(folder, entry.name), `${prefix}${entry.name}/`)
    : [{ name: prefix + entry.name, ...fileBytes(path.join(folder, entry.name)) }]);
}

// What a first visit downloads: what the service worker keeps at install (all of
// build/web/ but packages/) and the voices of one Spanish (the larger variant's).
function firstVisitFiles(folder = path.join(root, 'build/web')) {
  const all = filesUnder(folder);
  const variants = new Map();
  for (const file of all.filter((f) => f.name.startsWith('packages/'))) {
    const variant = file.name.replace(/^packages\/voces-/, '').replace(/\.[a-z]+$/, '');
    variants.set(variant, [...(variants.get(variant) || []), file]);
  }
  const size = (files) => files.reduce((sum, f) => sum + f.plain, 0);
  const voices = [...variants.values()].sort((a, b) => size(b) - size(a))[0] || [];
  return [...all.filter((f) => !f.name.startsWith('packages/')), ...voices];
}

const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', 'build'],
                     { cwd: root, stdio: 'ignore' });
for (let i = 0; i < 50; ++i) {
  try { await fetch(`${base}/web/`); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
}
// Another server on the port would be measured in place of ours (PERICO_WEB_BENCH_PORT picks another).
if (await (await fetch(`${base}/web/sw.js`)).text() !== readFileSync(path.join(root, 'build/web/sw.js'), 'utf8')) {
  server.kill();
  throw new Error(`port ${port} does not serve this build/: set PERICO_WEB_BENCH_PORT`);
}
const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  const app = [], bare = [];
  for (let i = 0; i < runs; ++i) {
    app.push(await firstFrameOfApp(browser));
    bare.push((await barePage(browser, 0)).first);
  }
  const appFirst = median(app), bareFirst = median(bare);
  console.log(`first frame: app ${appFirst.toFixed(0)} ms, bare page ${bareFirst.toFixed(0)} ms, ` +
              `ratio ${(appFirst / bareFirst).toFixed(2)} (goal <= 1.5)`);
  const listen = await listenFrames(browser);
  const floor = (await barePage(browser, 10)).intervals;
  console.log(`Listen test frames: p50 ${quantile(listen, 0.5).toFixed(1)} ms, p99 ${quantile(listen, 0.99).toFixed(1)} ms ` +
              `(${(1000 / quantile(listen, 0.5)).toFixed(0)} fps); bare page p50 ${quantile(floor, 0.5).toFixed(1)} ms, ` +
              `p99 ${quantile(floor, 0.99).toFixed(1)} ms`);
  const files = firstVisitFiles();
  const plain = files.reduce((sum, f) => sum + f.plain, 0);
  const gzipped = files.reduce((sum, f) => sum + f.gzipped, 0);
  console.log(`first visit: ${(plain / 1e6).toFixed(2)} MB as sent plain, ${(gzipped / 1e6).toFixed(2)} MB gzip'd ` +
              '(goal <= 10 MB):');
  for (const f of [...files].sort((a, b) => b.plain - a.plain))
    console.log(`  ${String(f.plain).padStart(9)} B plain ${String(f.gzipped).padStart(9)} B gzip'd  ${f.name}`);
} finally {
  await browser.close();
  server.kill();
}
