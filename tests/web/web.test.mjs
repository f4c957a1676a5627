// The web app in Debian's Chromium, driven by playwright-core, against the folder
// that `make web` wrote (served as `make web-serve` serves it). It checks the start
// card, that progress stays across a reload (IndexedDB), that the app starts offline
// (service worker), and that the console stays free of errors.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const port = Number(process.env.PERICO_WEB_PORT || 8361);
const address = `http://127.0.0.1:${port}/`;
const size = { width: 1280, height: 720 };
const accept = { x: 690, y: 470 };   // inside the privacy notice's "Acepto" at 1280x720, off its text

let server;
let browser;

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
}

before(async () => {
  assert.ok(existsSync(path.join(root, 'build/web/perico.wasm')), 'run `make web` first');
  server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', 'build/web'],
                 { cwd: root, stdio: 'ignore' });
  for (let i = 0; i < 50; ++i) {
    try { await fetch(address); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
  }
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// The colour of one pixel of the page, from a 1x1 screenshot (an 8-bit RGB(A) PNG).
async function pixel(page, at) {
  const png = await page.screenshot({ clip: { x: at.x, y: at.y, width: 1, height: 1 } });
  let offset = 8, data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('ascii', offset + 4, offset + 8);
    if (type === 'IDAT') data.push(png.subarray(offset + 8, offset + 8 + length));
    offset += 12 + length;
  }
  const row = inflateSync(Buffer.concat(data));
  return [row[1], row[2], row[3]];
}

function isAcceptYellow([r, g, b]) { return r > 220 && g > 170 && g < 225 && b < 80; }

async function startApp(page) {
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById('start-text').textContent === 'Toca para empezar',
                             null, { timeout: 60000 });
  await page.touchscreen.tap(size.width / 2, size.height / 2);
  await page.waitForFunction(() => document.getElementById('start').style.display === 'none');
}

// The names of the data folder's files that the browser keeps.
function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data/perico');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
    };
  }));
}

test('progress stays across reloads, and the app starts offline', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));

  await startApp(page);
  // The privacy notice waits for a parent's answer.
  await page.waitForTimeout(4000);
  const first = await pixel(page, accept);
  assert.ok(isAcceptYellow(first), `the privacy notice shows on the first visit (${first})`);
  await page.touchscreen.tap(accept.x, accept.y);
  await page.waitForTimeout(1500);
  const files = await keptFiles(page);
  assert.ok(files.some((name) => name.startsWith('/data/perico/')), `the data folder is kept: ${files}`);

  // A reload reads the kept folder: the answer is remembered.
  await page.reload();
  await startApp(page);
  await page.waitForTimeout(4000);
  assert.ok(!isAcceptYellow(await pixel(page, accept)), 'the notice does not come back after a reload');

  // With the network gone, the service worker's copy starts the app.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await startApp(page);
  await page.waitForTimeout(3000);
  assert.ok(!isAcceptYellow(await pixel(page, accept)), 'offline, the app starts with its kept progress');

  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});
