// Driving the web app in a page as a person would: objects are found by name through
// the page's probe (see platform/host/WebObjectProbe.h), then touched where they are.
import assert from 'node:assert/strict';

// An object of the app as the input scripts name it (see WebObjectProbe), with its
// centre in page pixels.
export async function probe(page, name) {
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
export async function waitFor(page, name, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const found = await probe(page, name);
    if (found.count === 1 && found.ready && found.x !== undefined) return found;
    assert.ok(Date.now() < until, `"${name}" is not there to touch after ${seconds} s: ${JSON.stringify(found)}`);
    await page.waitForTimeout(200);
  }
}

// A finger on the object's centre, once it takes taps (and the scene's cover has lifted).
export async function tap(page, name) {
  await waitFor(page, name);
  await page.waitForTimeout(700);
  const found = await waitFor(page, name);
  const size = page.viewportSize();
  assert.ok(found.x >= 0 && found.x < size.width && found.y >= 0 && found.y < size.height,
            `"${name}" is on the screen: ${JSON.stringify(found)}`);
  await page.touchscreen.tap(found.x, found.y);
}

// A finger held on the object (the parents' gate wants 2.5 s).
export async function hold(page, name, seconds) {
  const found = await waitFor(page, name);
  const session = await page.context().newCDPSession(page);
  const points = [{ x: found.x, y: found.y }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await page.waitForTimeout(seconds * 1000);
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

// A finger along a line, in steps, as a swipe.
export async function swipe(page, from, to, seconds) {
  const session = await page.context().newCDPSession(page);
  const steps = 12;
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout((seconds * 1000) / steps);
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at] });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

export async function startApp(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('start-text').textContent === 'Toca para empezar',
                             null, { timeout: 60000 });
  const size = page.viewportSize();
  await page.touchscreen.tap(size.width / 2, size.height / 2);
  await page.waitForFunction(() => document.getElementById('start').style.display === 'none');
}
