// The web app in Debian's Chromium, driven by playwright-core, against the folder
// that `make web` wrote (served as `make web-serve` serves it). It checks the start
// card, a first use by touches to the vowels' Listen finish, that progress stays
// across a reload (IndexedDB), that the app starts offline (service worker), and that
// the console stays free of errors.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { hold, probe, startApp, swipe, tap, waitFor } from './app-page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const port = Number(process.env.PERICO_WEB_PORT || 8361);
const address = `http://127.0.0.1:${port}/`;
const size = { width: 1280, height: 720 };

let server;
let browser;
let voiceFolder;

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
  // Another server on the port would answer for ours (PERICO_WEB_PORT picks another).
  assert.equal(await (await fetch(address + 'sw.js')).text(), readFileSync(path.join(root, 'build/web/sw.js'), 'utf8'),
               `port ${port} serves this build/web`);
  // The fake microphone says a syllable, as a parent would.
  voiceFolder = mkdtempSync(path.join(os.tmpdir(), 'perico-web-'));
  const voice = path.join(voiceFolder, 'ma.wav');
  execFileSync('espeak-ng', ['-v', 'es', '-w', voice, 'ma']);
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${voice}`],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (voiceFolder) rmSync(voiceFolder, { recursive: true, force: true });
});

// The Listen bar of the vowels' card: it fills up to the stored score as the menu opens.
async function listenBar(page) {
  const bar = 'EntradaLeccion (1)/BarraEscuchar/Relleno';
  const until = Date.now() + 10000;
  let fill;
  while ((fill = (await probe(page, bar)).fill) !== 1 && Date.now() < until) await page.waitForTimeout(200);
  return Math.round(fill * 100);
}

// The clips whose sound started, from the events file that "?events" asks for.
// From the welcome screen to the m lesson's Listen test in Neptune's menu, played to
// its finish screen (within `seconds`).
async function playTheMLessonsListenTest(page, seconds) {
  await tap(page, 'ButtonAprenderAleer');
  await tap(page, 'ButtonNeptuno');
  await waitFor(page, 'ButtonEscucharMaMeMiMoMu');
  await swipe(page, { x: 900, y: 400 }, { x: 500, y: 400 }, 0.4);
  await page.waitForTimeout(1500);
  await tap(page, 'ButtonEscucharMaMeMiMoMu');
  await waitFor(page, 'ScreenFinishEscuchar', seconds);
}

function soundsStarted(page) {
  return page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/tmp/perico-events.jsonl'))
    .split('\n').filter((line) => line).map((line) => JSON.parse(line))
    .filter((event) => event.type === 'sound').map((event) => event.clip));
}

// The data folder's files that the browser keeps, with their sizes.
function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data/perico');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = {};
      const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(files);
        if (at.value.contents) files[at.key] = at.value.contents.length;
        at.continue();
      };
    };
  }));
}

function watchErrors(page) {
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

test('a first use by touches, progress that stays across reloads, and an offline start', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = watchErrors(page);

  await startApp(page, address);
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
  await startApp(page, address);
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
  await startApp(page, address);
  await waitFor(page, 'ButtonAprenderAleer', 30);
  assert.equal((await probe(page, 'TextMonedas')).text, '1', 'offline, the coin is there');

  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

test('a parent records the m lesson from the microphone behind the gate, and Listen speaks with it', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true, permissions: ['microphone'] });
  const page = await context.newPage();
  const errors = watchErrors(page);

  await startApp(page, address);
  await tap(page, 'ButtonAceptar');
  await hold(page, 'ButtonEditarLecciones', 2.5);
  // The gate opens the parents' area, whose first page leads to the editor.
  await tap(page, 'ButtonAbrirEditor');
  await tap(page, 'ButtonLeccion (1)');
  const before = await keptFiles(page);
  // Each of the lesson's nine items, recorded for a second and a half.
  for (let slot = 0; slot < 9; ++slot) {
    await tap(page, `ButtonGrabar (${slot})`);
    await page.waitForTimeout(1500);
    const found = await waitFor(page, `ButtonGrabar (${slot})`);
    await page.touchscreen.tap(found.x, found.y);
  }
  await tap(page, 'ButtonGuardar');
  await page.waitForTimeout(2000);
  const after = await keptFiles(page);
  const recordings = Object.keys(after).filter((name) => !(name in before) && after[name] > 1000);
  assert.ok(recordings.length >= 9, `nine recordings are kept: ${JSON.stringify(after)}`);

  // The recorded voices switched on in the settings' voices page, then the m lesson's Listen test.
  await startApp(page, address + '?events');
  await tap(page, 'ButtonAjustes');
  await waitFor(page, 'ButtonAtras');
  // Swiped on page by page until the voices' page is the one in view.
  for (let swipes = 0; (await probe(page, 'ToggleVocesGrabadas')).x >= size.width; ++swipes) {
    assert.ok(swipes < 8, 'the voices page comes into view');
    await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
    await page.waitForTimeout(1200);
  }
  await tap(page, 'ToggleVocesGrabadas');
  await tap(page, 'ButtonAtras');
  await playTheMLessonsListenTest(page, 90);
  const clips = new Set(await soundsStarted(page));
  for (const syllable of ['ma', 'me', 'mi', 'mo', 'mu']) {
    assert.ok(clips.has(`Syllables/${syllable}`), `the recording of ${syllable} plays: ${[...clips]}`);
    assert.ok(!clips.has(syllable), `the built-in ${syllable} does not`);
  }

  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

// The text of a kept file of the data folder.
function keptText(page, name) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data/perico');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  }), name);
}

test('a damaged entry of the browser\'s copy is left out and logged, and the rest is kept', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address);
  await tap(page, 'ButtonAceptar');
  await waitFor(page, 'ButtonAprenderAleer');
  await page.waitForTimeout(1000);
  // One entry that no folder or file can be made from, beside the good ones.
  await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/data/perico');
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0 }, '/data/perico/roto');
      transaction.oncomplete = resolve;
    };
  }));

  await page.reload();
  await startApp(page, address);
  await waitFor(page, 'ButtonAprenderAleer');
  assert.equal((await probe(page, 'ButtonAceptar')).count, 0, 'the good entries are read: the answer is remembered');
  await page.waitForTimeout(1000);
  const log = await keptText(page, '/data/perico/perico.log');
  assert.match(log, /browser storage: the browser's copy of the data folder is damaged; left out: \/data\/perico\/roto/);
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

test('a browser that keeps nothing still lets the child play, with a note for the parent', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address);
  assert.ok(await page.isVisible('#note'), 'the note says that progress will not stay');
  await tap(page, 'ButtonAceptar');
  await tap(page, 'ButtonAprenderAleer');
  await waitFor(page, 'ButtonNeptuno');
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

test('F11, the privacy page in a tab of its own, and a refused microphone showing the editor\'s dialog', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address);
  // F11 switches the page's full screen on, and off again.
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  const opened = context.waitForEvent('page');
  await tap(page, 'ButtonLeerPolitica');
  const policy = await opened;
  await policy.waitForLoadState();
  assert.equal(new URL(policy.url()).pathname, '/privacidad/politica.html');
  // In a browser the data is the browser's, not a folder of the computer.
  const policyText = await policy.textContent('body');
  assert.match(policyText, /almacenamiento que el navegador\s+guarda para la dirección de Perico \(IndexedDB\)/);
  assert.doesNotMatch(policyText, /local\/share|no se conecta a internet/);
  await policy.close();

  // No permission given: the browser refuses the microphone.
  await tap(page, 'ButtonAceptar');
  await hold(page, 'ButtonEditarLecciones', 2.5);
  // The gate opens the parents' area, whose first page leads to the editor.
  await tap(page, 'ButtonAbrirEditor');
  await waitFor(page, 'DialogoPermisoMicrofono', 20);
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

// "Perico me escucha" in the browser: the microphone's stream through getUserMedia
// (SDL's capture) into the listening, and speexdsp built for wasm hearing it. A browser
// of its own, whose fake microphone says "ma" and is then quiet for 1.2 s, over and over
// (with a faint hiss, as a room has): a voice starts within every listening window.
test('with "Perico me escucha" on, the m lesson\'s Listen test hears the child in the browser\'s microphone', async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'perico-web-listen-'));
  const said = path.join(folder, 'ma.wav');
  const answer = path.join(folder, 'answer.wav');
  execFileSync('espeak-ng', ['-v', 'es', '-p', '85', '-w', said, 'ma']);
  execFileSync('sox', ['-R', said, path.join(folder, 'padded.wav'), 'pad', '0', '1.2']);
  execFileSync('sox', ['-R', '-n', '-r', '22050', '-c', '1', '-b', '16', path.join(folder, 'hiss.wav'),
                       'synth', execFileSync('soxi', ['-D', path.join(folder, 'padded.wav')]).toString().trim(),
                       'whitenoise', 'vol', '0.001']);
  execFileSync('sox', ['-R', '-m', path.join(folder, 'padded.wav'), path.join(folder, 'hiss.wav'), answer]);
  const listening = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${answer}`],
  });
  try {
    const context = await listening.newContext({ viewport: size, hasTouch: true, permissions: ['microphone'] });
    const page = await context.newPage();
    const errors = watchErrors(page);
    await startApp(page, address + '?events');
    await tap(page, 'ButtonAceptar');
    await tap(page, 'ButtonAjustes');
    await waitFor(page, 'ButtonAtras');
    for (let swipes = 0; (await probe(page, 'ButtonPericoMeEscucha')).x >= size.width; ++swipes) {
      assert.ok(swipes < 10, 'the listening page comes into view');
      await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
      await page.waitForTimeout(1200);
    }
    await page.waitForTimeout(800);
    // The parents' 2 s hold turns it on, once the browser has given the microphone.
    await hold(page, 'ButtonPericoMeEscucha', 2.5);
    await page.waitForTimeout(500);
    assert.equal((await probe(page, 'EstadoPericoMeEscucha')).text, 'Encendido: Perico escucha a tu hijo');
    await tap(page, 'ButtonAtras');
    await playTheMLessonsListenTest(page, 120);

    const events = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/tmp/perico-events.jsonl'))
      .split('\n').filter((line) => line).map((line) => JSON.parse(line)));
    assert.equal(events.filter((event) => event.type === 'listening').length, 1, 'the microphone opened for the test');
    const heard = events.filter((event) => event.type === 'heard').map((event) => event.card);
    console.log(`the browser's listening heard ${heard.length} of 10 cards: ${heard.join(', ')}`);
    assert.equal(heard.length, 10, `every card's answer is heard: ${heard}`);
    assert.deepEqual(errors, [], 'no error in the console');
    await context.close();
  } finally {
    await listening.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the parents\' kiosk is the browser\'s full screen, asked for again at the next touch after leaving it', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const fullscreen = (on) => page.waitForFunction((on) => (document.fullscreenElement !== null) === on, on,
                                                  { timeout: 5000 });
  await startApp(page, address);
  await tap(page, 'ButtonAceptar');
  await hold(page, 'ButtonEditarLecciones', 2.5);
  await waitFor(page, 'ButtonAbrirEditor');
  // "Pantalla" is the fourth page of the parents' area.
  for (let page_ = 0; page_ < 3; ++page_) {
    await page.waitForTimeout(1200);
    await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
  }
  await tap(page, 'ToggleModoKiosco');
  await fullscreen(true);
  // The browser leaves full screen (as Escape does): the next touch asks for it again.
  await page.evaluate(() => document.exitFullscreen());
  await fullscreen(false);
  await page.touchscreen.tap(640, 40);
  await fullscreen(true);
  // Out of the kiosk, the page leaves full screen and stays out.
  await tap(page, 'ToggleModoKiosco');
  await fullscreen(false);
  await page.touchscreen.tap(640, 40);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

// The variant folder ("es-ES", "es-419") of every built-in voice that started, from
// the events file that "?events" asks for.
function voiceVariantsHeard(page, clip) {
  return page.evaluate((clip) => new TextDecoder().decode(Module.FS.readFile('/tmp/perico-events.jsonl'))
    .split('\n').filter((line) => line).map((line) => JSON.parse(line))
    .filter((event) => event.type === 'sound' && (!clip || event.clip === clip) && /\/voices\//.test(event.file || ''))
    .map((event) => event.file.split('/voices/')[1].split('/')[0]), clip);
}

// The packages the page has fetched (from the network or the service worker).
function packagesLoaded(page) {
  return page.evaluate(() => [...new Set(performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname).filter((file) => file.startsWith('/packages/')))].sort());
}

// Until the service worker has a copy of the file.
function keptByServiceWorker(page, file) {
  return page.waitForFunction((file) => caches.keys().then((names) => Promise.all(names.map((name) =>
    caches.open(name).then((cache) => cache.match(file))))).then((hits) => hits.some((hit) => hit)),
                              file, { timeout: 30000, polling: 500 });
}

// From the welcome screen to the settings' page of the parrot's voice.
async function openParrotVoicePage(page) {
  await tap(page, 'ButtonAjustes');
  await waitFor(page, 'ButtonAtras');
  for (let swipes = 0; (await probe(page, 'ButtonVozEspana')).x >= size.width; ++swipes) {
    assert.ok(swipes < 8, 'the parrot\'s voice page comes into view');
    await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
    await page.waitForTimeout(1200);
  }
}

// The variants of the voices heard once the welcome screen's greeting has been said.
async function greetingHeard(page) {
  await page.waitForFunction(() => new TextDecoder().decode(Module.FS.readFile('/tmp/perico-events.jsonl'))
    .includes('"clip":"¡Hola! Toca «Aprender a leer»."'), null, { timeout: 20000, polling: 500 });
  return voiceVariantsHeard(page);
}

test('a visit loads the voices of one Spanish, the other when it is chosen, and keeps it offline', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true, locale: 'es-MX' });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address + '?events');
  await tap(page, 'ButtonAceptar');
  await waitFor(page, 'ButtonAjustes');
  assert.deepEqual(await packagesLoaded(page), ['/packages/voces-es-419.data', '/packages/voces-es-419.json'],
                   'Mexico\'s first visit loads Latin America\'s voices only');

  await openParrotVoicePage(page);
  await tap(page, 'ButtonVozEspana');
  await page.waitForFunction(() => Module.FS.analyzePath('/share/perico/voices/es-ES/Syllables/ce.ogg').exists,
                             null, { timeout: 30000 });
  assert.ok((await packagesLoaded(page)).includes('/packages/voces-es-ES.data'), 'choosing España fetches its voices');
  // Said again once they are in: in Spain's voice.
  await tap(page, 'ButtonVozLatinoamerica');
  await tap(page, 'ButtonVozEspana');
  await page.waitForTimeout(1500);
  const sample = await voiceVariantsHeard(page, 'zeta, de zapato');
  assert.deepEqual(sample.slice(-2), ['es-419', 'es-ES'], `each choice is said in its voice: ${sample}`);

  // Kept by the service worker: offline, the next start speaks España from its first word.
  await keptByServiceWorker(page, 'packages/voces-es-ES.data');
  await context.setOffline(true);
  await page.reload();
  await startApp(page, address + '?events');
  await waitFor(page, 'ButtonAprenderAleer', 30);
  assert.deepEqual(await page.evaluate(() => Module.FS.readdir('/share/perico/voices').filter((name) => name[0] !== '.')),
                   ['es-ES'], 'the start loads the chosen voices alone');
  assert.deepEqual(await greetingHeard(page), ['es-ES'], 'the parrot speaks España');
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

test('España chosen offline, its voices not yet had: Latin America\'s go on speaking, and España\'s come in online', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true, locale: 'es-MX' });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address + '?events');
  await tap(page, 'ButtonAceptar');
  await waitFor(page, 'ButtonAjustes');
  await keptByServiceWorker(page, 'packages/voces-es-419.data');
  await openParrotVoicePage(page);
  // (After the swipes: their own devtools session would bring navigator.onLine back.)
  await context.setOffline(true);
  await page.waitForFunction(() => !navigator.onLine, null, { timeout: 5000 });
  await tap(page, 'ButtonVozEspana');
  await page.waitForTimeout(1500);
  assert.deepEqual(await voiceVariantsHeard(page, 'zeta, de zapato'), ['es-419'], 'the sample in the voice there is');
  await page.reload();
  await startApp(page, address + '?events');
  await waitFor(page, 'ButtonAprenderAleer', 30);
  assert.deepEqual(await greetingHeard(page), ['es-419'], 'the next start speaks with the voices it has');
  await context.setOffline(false);
  await page.waitForFunction(() => Module.FS.analyzePath('/share/perico/voices/es-ES/Syllables/ce.ogg').exists,
                             null, { timeout: 90000 });
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

const schoolLetters = '/usr/share/fonts/truetype/andika/Andika-Regular.ttf';

function schoolLettersIn(page) {
  return page.evaluate((file) => Module.FS.analyzePath(file).exists, schoolLetters);
}

test('the school letters come only once a parent chooses them, the app\'s letters drawing until they are in', async () => {
  const context = await browser.newContext({ viewport: size, hasTouch: true, locale: 'es-MX' });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await startApp(page, address);
  await tap(page, 'ButtonAceptar');
  await waitFor(page, 'ButtonAjustes');
  await page.waitForTimeout(2000);
  assert.ok(!(await packagesLoaded(page)).some((file) => file.includes('letra')), 'a first visit does not fetch them');
  assert.equal(await schoolLettersIn(page), false);

  await hold(page, 'ButtonEditarLecciones', 2.5);
  await waitFor(page, 'ButtonAbrirEditor');
  for (let swipes = 0; (await probe(page, 'ButtonLetraEscolar')).x >= size.width; ++swipes) {
    assert.ok(swipes < 12, 'the letters\' page comes into view');
    await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
    await page.waitForTimeout(1200);
  }
  // Chosen with the network gone (after the swipes: their devtools session would
  // bring navigator.onLine back): the caption in the school letters stays in the app's.
  await context.setOffline(true);
  await page.waitForFunction(() => !navigator.onLine, null, { timeout: 5000 });
  await tap(page, 'ButtonLetraEscolar');
  await page.waitForTimeout(1500);
  assert.equal(await schoolLettersIn(page), false);
  assert.match((await probe(page, 'ButtonLetraEscolar')).font, /ComicNeue-/, 'drawn in the app\'s letters meanwhile');
  // Online again, they come in and the page draws with them.
  await context.setOffline(false);
  await page.waitForFunction((file) => Module.FS.analyzePath(file).exists, schoolLetters, { timeout: 30000 });
  assert.ok((await packagesLoaded(page)).includes('/packages/letra-andika.data'), 'choosing them fetches them');
  await page.waitForTimeout(1000);
  assert.match((await probe(page, 'ButtonLetraEscolar')).font, /andika\/Andika-/);

  // A lesson's cards in them.
  await tap(page, 'ButtonAtras');
  await tap(page, 'ButtonAprenderAleer');
  await tap(page, 'ButtonNeptuno');
  await tap(page, 'ButtonEscucharAEIOU');
  const card = await waitFor(page, 'SilabaEscuchar (0)', 30);
  assert.match(card.font, /andika\/Andika-/, `the lesson's card is drawn in the school letters: ${JSON.stringify(card)}`);

  // Kept by the service worker: offline, the next start loads them, as it finds them chosen.
  await keptByServiceWorker(page, 'packages/letra-andika.data');
  await context.setOffline(true);
  await page.reload();
  await startApp(page, address);
  await waitFor(page, 'ButtonAprenderAleer', 30);
  await page.waitForFunction((file) => Module.FS.analyzePath(file).exists, schoolLetters, { timeout: 30000 });
  assert.deepEqual(errors, [], 'no error in the console');
  await context.close();
});

// From the welcome screen through the gate to the parents' page that shows `name`.
async function openParentsPageWith(page, name) {
  await hold(page, 'ButtonEditarLecciones', 2.5);
  await waitFor(page, 'ButtonAbrirEditor');
  for (let swipes = 0; (await probe(page, name)).x >= size.width; ++swipes) {
    assert.ok(swipes < 12, `the parents' page of ${name} comes into view`);
    await swipe(page, { x: 1000, y: 300 }, { x: 300, y: 300 }, 0.4);
    await page.waitForTimeout(1200);
  }
}

// "Recuperar una copia" held, then `file` chosen in the browser's file picker that the release opens.
async function restoreFrom(page, file) {
  const chooser = page.waitForEvent('filechooser', { timeout: 15000 });
  await hold(page, 'ButtonRecuperarCopia', 2.5);
  await (await chooser).setFiles(file);
}

async function copyMessage(page, pattern) {
  const until = Date.now() + 15000;
  let text;
  while (!pattern.test(text = (await probe(page, 'MensajeCopia')).text || '') && Date.now() < until)
    await page.waitForTimeout(300);
  assert.match(text, pattern);
}

// The data folder's kept files that the copy carries and nothing rewrites after it: the records.
function recordsOf(files) {
  return Object.fromEntries(Object.entries(files).filter(([name]) =>
    !/perico\.log|preferences\.json|copias-anteriores|\.lock$/.test(name)));
}

test('the family\'s copy in the browser is a download, and a copy picked in the browser\'s files is restored', async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'perico-web-copy-'));
  try {
    const first = await browser.newContext({ viewport: size, hasTouch: true, acceptDownloads: true });
    const page = await first.newPage();
    const errors = watchErrors(page);
    await startApp(page, address);
    await tap(page, 'ButtonAceptar');
    await openParentsPageWith(page, 'ButtonGuardarCopia');
    const downloaded = page.waitForEvent('download', { timeout: 15000 });
    await tap(page, 'ButtonGuardarCopia');
    const download = await downloaded;
    assert.match(download.suggestedFilename(), /^perico-\d{4}-\d\d-\d\d\.perico$/);
    const copy = path.join(folder, download.suggestedFilename());
    await download.saveAs(copy);
    await copyMessage(page, /^Copia descargada: «perico-/);
    const records = recordsOf(await keptFiles(page));
    assert.ok(Object.keys(records).length > 0, 'the first browser keeps records');
    assert.deepEqual(errors, [], 'no error in the console');
    await first.close();

    // Another browser: a damaged copy is refused and changes nothing; the copy is restored whole.
    const second = await browser.newContext({ viewport: size, hasTouch: true });
    const other = await second.newPage();
    const otherErrors = watchErrors(other);
    await startApp(other, address);
    await tap(other, 'ButtonAceptar');
    await openParentsPageWith(other, 'ButtonRecuperarCopia');
    await other.waitForTimeout(1000);
    const before = await keptFiles(other);
    assert.ok(Object.keys(records).some((name) => !(name in before)), 'the other browser has records of its own');
    const damaged = path.join(folder, 'damaged.perico');
    const bytes = readFileSync(copy);
    bytes[Math.floor(bytes.length / 2)] ^= 0xff;
    writeFileSync(damaged, bytes);
    await restoreFrom(other, damaged);
    await copyMessage(other, /No se ha cambiado nada\.$/);
    assert.deepEqual(recordsOf(await keptFiles(other)), recordsOf(before), 'nothing changed');

    await restoreFrom(other, copy);
    await copyMessage(other, /^Copia recuperada\./);
    await other.waitForTimeout(1500);
    const after = await keptFiles(other);
    for (const [name, length] of Object.entries(records))
      assert.equal(after[name], length, `${name} is restored into the browser's storage`);
    assert.deepEqual(otherErrors, [], 'no error in the console');
    await second.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
