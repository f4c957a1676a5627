// The README's pictures of the web app, taken in Debian's Chromium from build/web
// (served by `make web-serve`): a phone held sideways (2400x1080), a tablet
// (1024x768) and a phone held upright, which shows the turn card.
//   node tests/web/screenshots.mjs [http://127.0.0.1:8360/]
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { tap } from './app-page.mjs';

const address = process.argv[2] || 'http://127.0.0.1:8360/';
const shots = [
  { file: 'docs/web-telefono.png', viewport: { width: 800, height: 360 }, scale: 3, mobile: true },
  { file: 'docs/web-tableta.png', viewport: { width: 1024, height: 768 }, scale: 1, mobile: true },
  { file: 'docs/web-telefono-vertical.png', viewport: { width: 360, height: 800 }, scale: 2, mobile: true },
];

const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});
for (const shot of shots) {
  const context = await browser.newContext({ viewport: shot.viewport, deviceScaleFactor: shot.scale,
                                             isMobile: shot.mobile, hasTouch: true });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById('start-text').textContent === 'Toca para empezar');
  if (shot.viewport.width > shot.viewport.height) {
    await page.touchscreen.tap(shot.viewport.width / 2, shot.viewport.height / 2);
    // The privacy notice accepted, the welcome screen.
    await tap(page, 'ButtonAceptar');
    await page.waitForTimeout(3000);
  }
  await page.screenshot({ path: shot.file });
  await context.close();
}
await browser.close();
