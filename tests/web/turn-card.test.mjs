// The page's "turn your phone" card in Debian's Chromium: the page alone, straight
// from web/, so that it needs no web build. A phone held upright shows the card over
// everything, whole and readable; a phone on its side and a tall desktop window do not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const address = 'http://perico.test/';
const files = {
  '': ['web/index.html', 'text/html'],
  'perico.svg': ['Assets/art/perico/perico.svg', 'image/svg+xml'],
};
// Letters of at least 16 px on a 1280x720 window, scaled by the window's shorter side.
const letterShare = 16 / 720;

let browser;

before(async () => {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
  browser = await chromium.launch({ executablePath, args: ['--no-first-run', '--disable-background-networking'] });
});

after(async () => {
  await browser?.close();
});

// The page as a device of this kind shows it; the app's script and worker are left out.
async function pageOn(device) {
  const context = await browser.newContext(device);
  await context.route(`${address}**`, (route) => {
    const file = files[new URL(route.request().url()).pathname.slice(1)];
    if (!file) return route.fulfill({ status: 404, body: '' });
    return route.fulfill({ body: readFileSync(path.join(root, file[0])), contentType: file[1] });
  });
  const page = await context.newPage();
  await page.goto(address);
  return { context, page };
}

// What the card shows: whether it is the topmost thing at the middle, and each of its
// texts' box and letter size against the window.
function cardSeen(page) {
  return page.evaluate(() => {
    const card = document.getElementById('turn');
    const shown = getComputedStyle(card).display !== 'none';
    const middle = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    const parts = [...card.querySelectorAll('p, small, img')].map((part) => {
      const box = part.getBoundingClientRect();
      return { tag: part.tagName, text: part.textContent, left: box.left, top: box.top, right: box.right,
               bottom: box.bottom, letters: parseFloat(getComputedStyle(part).fontSize) };
    });
    return { shown, onTop: shown && card.contains(middle), parts, width: innerWidth, height: innerHeight };
  });
}

test('a phone held upright is asked to turn, whole and readable; nothing else is', async () => {
  const cases = [
    { what: 'a phone held upright', device: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true,
                                              deviceScaleFactor: 2 }, turn: true },
    { what: 'a tablet held upright', device: { viewport: { width: 800, height: 1280 }, isMobile: true,
                                               hasTouch: true }, turn: true },
    { what: 'a phone on its side', device: { viewport: { width: 740, height: 360 }, isMobile: true, hasTouch: true,
                                             deviceScaleFactor: 2 }, turn: false },
    { what: 'a tall desktop window', device: { viewport: { width: 720, height: 1280 } }, turn: false },
  ];
  for (const c of cases) {
    const { context, page } = await pageOn(c.device);
    const seen = await cardSeen(page);
    assert.equal(seen.shown, c.turn, `${c.what}: the turn card ${c.turn ? 'is missing' : 'shows'}`);
    if (c.turn) {
      assert.ok(seen.onTop, `${c.what}: the turn card is under something`);
      assert.deepEqual(seen.parts.map((part) => part.tag), ['IMG', 'P', 'SMALL'], `${c.what}: the card's parts`);
      const least = letterShare * Math.min(seen.width, seen.height);
      for (const part of seen.parts) {
        const name = `${c.what}: ${part.tag} "${part.text.trim()}"`;
        assert.ok(part.left >= 0 && part.top >= 0 && part.right <= seen.width && part.bottom <= seen.height,
                  `${name} leaves the window (${part.left}, ${part.top}, ${part.right}, ${part.bottom})`);
        if (part.tag !== 'IMG')
          assert.ok(part.letters + 0.5 >= least, `${name}: letters of ${part.letters} px, under ${least} px`);
      }
    }
    await context.close();
  }
});
