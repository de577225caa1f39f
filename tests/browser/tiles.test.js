import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after } from 'node:test';
import { solidPng } from '../../tools/png.js';
import { coloursAt, pageTest } from './harness.js';

// Every tile from level 2 down has the colour of its ancestor at level 2, so a place shows the same colour at
// whatever level the ground draws it. Coarser tiles are grey.
function colourOf(level, column, row) {
  if (level < 2) return [128, 128, 128];
  const [x, y] = [column >> (level - 2), row >> (level - 2)];
  return [40 + 50 * (x % 4), 40 + 90 * (y % 3), 200 - 40 * ((x + y) % 4)];
}

const missing = new Set(); // paths answered "not found"
const asked = new Map();
const server = createServer((request, response) => {
  asked.set(request.url, (asked.get(request.url) ?? 0) + 1);
  const [, level, column, row] = request.url.match(/^\/(\d+)\/(\d+)\/(\d+)\.png$/)?.map(Number) ?? [];
  const headers = { 'Access-Control-Allow-Origin': '*' };
  if (level === undefined || missing.has(request.url)) return response.writeHead(404, headers).end();
  response.writeHead(200, { ...headers, 'Content-Type': 'image/png' });
  response.end(solidPng(64, colourOf(level, column, row), 50_000));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
after(() => server.close());
const tileUrl = `http://127.0.0.1:${server.address().port}/{z}/{x}/{y}.png`;

const near = (seen, wanted) => seen.slice(0, 3).every((value, i) => Math.abs(value - wanted[i]) < 40);

// The tile of the grid at the level that holds the place, as [level, column, row].
function tileAt(grid, level, longitude, latitude) {
  const columns = 2 ** level * (grid === 1 ? 2 : 1);
  const column = Math.floor(((longitude + 180) / 360) * columns);
  if (grid === 1) return [level, column, Math.floor(((90 - latitude) / 180) * 2 ** level)];
  const sine = Math.sin((latitude * Math.PI) / 180);
  const down = 0.5 - Math.log((1 + sine) / (1 - sine)) / (4 * Math.PI);
  return [level, column, Math.floor(down * 2 ** level)];
}

async function showTiles(page, grid, levelEnd = 12) {
  await page.evaluate(
    ([grid, levelEnd, url]) => {
      globe.Layers.AddTileLayer(grid, 256, 0, levelEnd, -180, 180, -85, 85, 'png', url, 'served', 'image');
      globe.CameraState = view(10.3, 47.6, 20_000);
    },
    [grid, levelEnd, tileUrl],
  );
}

async function colourOnceSettled(page, wanted) {
  let seen;
  for (let tries = 0; tries < 50; tries++) {
    [seen] = await coloursAt(page, [[200, 150]]);
    if (near(seen, wanted)) break;
  }
  return seen;
}

for (const [grid, name] of [
  [0, 'Web Mercator'],
  [1, 'geographic'],
]) {
  pageTest(`the tile under a place is fetched and shows there, in the ${name} grid`, async (page) => {
    await showTiles(page, grid);
    const wanted = colourOf(...tileAt(grid, 2, 10.3, 47.6));
    const seen = await colourOnceSettled(page, wanted);
    assert.ok(near(seen, wanted), `saw ${seen}, wanted ${wanted}`);
  });
}

pageTest(
  'a tile that is not found leaves its parent, and is not asked for again at once',
  async (page, complaints) => {
    // From level 5 on, no tile is found.
    for (let level = 5; level <= 12; level++) {
      const [, column, row] = tileAt(0, level, 10.3, 47.6);
      missing.add(`/${level}/${column}/${row}.png`);
    }
    await showTiles(page, 0);
    const wanted = colourOf(...tileAt(0, 2, 10.3, 47.6));
    assert.ok(near(await colourOnceSettled(page, wanted), wanted));
    await page.waitForTimeout(1_500);
    const counts = [...missing].map((path) => asked.get(path) ?? 0);
    assert.ok(counts[0] >= 1, 'the missing tile was never asked for');
    assert.ok(Math.max(...counts) <= 2, `missing tiles were asked for ${counts} times`);
    const reported = complaints.splice(0);
    assert.ok(reported.every((text) => /^Orvane: cannot get the tile http\S+\.png$/.test(text)));
    assert.equal(new Set(reported).size, reported.length);
    missing.clear();
  },
);

pageTest('a long flight over tiles leaves memory bounded', async (page) => {
  await showTiles(page, 0, 16);
  // Each leg flies low over ground that no earlier leg saw.
  const leg = (from) =>
    page.evaluate(async (from) => {
      for (let step = 0; step < 30; step++) {
        globe.CameraState = view(from + step * 0.05, 47.6, 3_000, 60);
        await nextFrames(4);
      }
      return moduleBytes();
    }, from);
  const first = await leg(0);
  const later = [await leg(10), await leg(20)];
  assert.deepEqual(later, [first, first]);
});
