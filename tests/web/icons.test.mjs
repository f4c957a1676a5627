// The web app's icons as `make web` wrote them: the manifest's PNGs at the sizes it
// names, and the home screen's full-bleed squares where the system cuts its own shape.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web');

// Width, height and the alpha of the top left pixel of an 8-bit RGBA PNG. That pixel
// reads as it is stored whatever the first row's filter: it has no neighbours before it.
function png(file) {
  const bytes = readFileSync(path.join(web, file));
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  const chunks = [];
  let header;
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = data;
    if (type === 'IDAT') chunks.push(data);
    at += 12 + length;
  }
  assert.deepEqual([header[8], header[9]], [8, 6], `${file} is 8-bit RGBA`);
  const pixels = inflateSync(Buffer.concat(chunks));
  return { width: header.readUInt32BE(0), height: header.readUInt32BE(4), cornerAlpha: pixels[4] };
}

test('the manifest names PNG icons of 192 and 512 px, a maskable one among them, that are there at those sizes', () => {
  const manifest = JSON.parse(readFileSync(path.join(web, 'manifest.webmanifest'), 'utf8'));
  const icons = manifest.icons.filter((icon) => icon.type === 'image/png');
  assert.deepEqual(icons.filter((icon) => icon.purpose === 'any').map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
  for (const icon of icons) {
    const { width, height, cornerAlpha } = png(icon.src);
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    // The app's icon has rounded corners; a maskable one fills its square for the system to cut.
    assert.equal(cornerAlpha, icon.purpose === 'maskable' ? 255 : 0, `${icon.src}'s corner`);
  }
  assert.ok(icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');
});

test('the page names a full-bleed 180 px home screen icon for iOS', () => {
  const page = readFileSync(path.join(web, 'index.html'), 'utf8');
  const link = page.match(/<link rel="apple-touch-icon" href="([^"]+)">/);
  assert.ok(link, 'index.html links an apple-touch-icon');
  assert.deepEqual(png(link[1]), { width: 180, height: 180, cornerAlpha: 255 });
});
