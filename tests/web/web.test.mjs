// The web app in Debian's Chromium, driven by playwright-core, against the folder
// that `make web` wrote (served as `make web-serve` serves it). It checks the start
// card, a first use by touches to the vowels' Listen finish, that progress stays
// across a reload (IndexedDB), that the app starts offline (service worker), and that
// the console stays free of errors.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const port = Number(process.env.PERICO_WEB_PORT || 8361);
const address = `http://127.0.0.1:${port}/`;
const size = { width: 1280, height: 720 };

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

// An object of the app as the input scripts name it (see WebObjectProbe), with its
// centre in page pixels.
async function probe(page, name) {
  return page.evaluate((name) => {
    const found = JSON.parse(Module.ccall('perico_probe', 'string', ['string'], [name]));
    const canvas = document.getElementById('canvas');
    if (found.x !== undefined) {
      found.x *= canvas.clientWidth / canvas.width;
      found.y *= canvas.clientHeight / canvas.height;
    }
    return found;
  }, name);
}

// Waits until exactly one active object has that name and it takes a tap.
async function waitFor(page, name, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const found = await probe(page, name);
    if (found.count === 1 && found.ready && found.x !== undefined) return found;
    assert.ok(Date.now() < until, `"${name}" is not there to touch after ${seconds} s: ${JSON.stringify(found)}`);
    await page.waitForTimeout(200);
  }
}

// The Listen bar of the vowels' card: it fills up to the stored score as the menu opens.
async function listenBar(page) {
  const bar = 'EntradaLeccion (1)/BarraEscuchar/Relleno';
  const until = Date.now() + 10000;
  let fill;
  while ((fill = (await probe(page, bar)).fill) !== 1 && Date.now() < until) await page.waitForTimeout(200);
  return Math.round(fill * 100);
}

// A finger on the object's centre, once it takes taps (and the scene's cover has lifted).
async function tap(page, name) {
  await waitFor(page, name);
  await page.waitForTimeout(700);
  const found = await waitFor(page, name);
  await page.touchscreen.tap(found.x, found.y);
}

async function startApp(page) {
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById('start-text').textContent === 'Toca para empezar',
                             null, { timeout: 60000 });
  await page.touchscreen.tap(size.width / 2, size.height / 2);
  await page.waitForFunction(() => document.getElementById('start').style.display === 'none');
}

test('a first use by touches, progress that stays across reloads, and an offline start', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));

  await startApp(page);
  await tap(page, 'ButtonAceptar');
  await tap(page, 'ButtonAprenderAleer');
  await tap(page, 'ButtonNeptuno');
  // Neptune's menu opens at its first lesson, the vowels; their Listen test runs by itself.
  await tap(page, 'ButtonEscucharAEIOU');
  await waitFor(page, 'ScreenFinishEscuchar', 90);
  await tap(page, 'ButtonContinuar');
  await waitFor(page, 'ButtonEscucharAEIOU');
  assert.equal(await listenBar(page), 100, 'the Listen bar reads 100');

  // A reload reads the data folder back from IndexedDB: no privacy notice, the coin, the bar.
  await page.reload();
  await startApp(page);
  await waitFor(page, 'ButtonAprenderAleer');
  assert.equal((await probe(page, 'ButtonAceptar')).count, 0, 'the privacy answer is remembered');
  assert.equal((await probe(page, 'TextMonedas')).text, '1', 'the coin counter reads 1');
  await tap(page, 'ButtonAprenderAleer');
  await tap(page, 'ButtonNeptuno');
  await waitFor(page, 'ButtonEscucharAEIOU');
  assert.equal(await listenBar(page), 100, 'the Listen bar still reads 100');

  // With the network gone, the service worker's copy starts the app.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await startApp(page);
  await waitFor(page, 'ButtonAprenderAleer', 30);
  assert.equal((await probe(page, 'TextMonedas')).text, '1', 'offline, the coin is there');

  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});
