// Map tiles of the world's countries in the Web Mercator grid, levels 0 to 5, as z/x/y.png. They stand in for a
// tile server, so that the tile example runs without the internet.

import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { encodePng } from '../png.js';

const require = createRequire(import.meta.url);
const topojson = require('topojson-client');
const SIZE = 256;
const LAST_LEVEL = 5;
const SEA = [168, 204, 232];
const LAND = [238, 232, 214];
const BORDER = [176, 160, 150];
const rowOf = (color) => Buffer.from(Array.from({ length: SIZE }, () => color).flat());
const [SEA_ROW, LAND_ROW] = [rowOf(SEA), rowOf(LAND)];

const mercatorDown = (latitude) => {
  const clamped = Math.max(-85.0511, Math.min(85.0511, latitude));
  return (1 - Math.log(Math.tan(Math.PI / 4 + (clamped * Math.PI) / 360)) / Math.PI) / 2;
};

// A ring that crosses the antimeridian steps from one edge of the map to the other. It is made continuous, past
// 180 degrees, and shows on both edges.
function unwrapped(ring) {
  let shift = 0;
  const points = ring.map(([x, y], i) => {
    const step = i ? x - ring[i - 1][0] : 0;
    if (Math.abs(step) > 180) shift -= Math.sign(step) * 360;
    return [x + shift, y];
  });
  const east = Math.max(...points.map(([x]) => x));
  const west = Math.min(...points.map(([x]) => x));
  if (east > 180) return [points, points.map(([x, y]) => [x - 360, y])];
  if (west < -180) return [points, points.map(([x, y]) => [x + 360, y])];
  return [points];
}

// Each ring as [x, y] in pixels of the whole grid at level 0, with its bounds.
function ringsOf(atlas) {
  const countries = topojson.feature(atlas, atlas.objects.countries).features;
  const rings = countries.flatMap(({ geometry }) =>
    (geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates).flat(),
  );
  return rings.flatMap(unwrapped).map((ring) => {
    const points = ring.map(([x, y]) => [((x + 180) / 360) * SIZE, mercatorDown(y) * SIZE]);
    const xs = points.map(([x]) => x);
    const ys = points.map(([, y]) => y);
    return { points, bounds: [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)] };
  });
}

// The tile's edges, listed under each row of pixels whose centre line they cross.
function edgesOf(rings, level, column, row) {
  const scale = 2 ** level;
  const [left, top] = [(column * SIZE) / scale, (row * SIZE) / scale];
  const [right, bottom] = [left + SIZE / scale, top + SIZE / scale];
  const all = [];
  const byRow = Array.from({ length: SIZE }, () => []);
  for (const { points, bounds } of rings) {
    if (bounds[2] < left || bounds[0] > right || bounds[3] < top || bounds[1] > bottom) continue;
    for (let i = 1; i < points.length; i++) {
      const [a, b] = [points[i - 1], points[i]].map(([x, y]) => [(x - left) * scale, (y - top) * scale]);
      all.push([a, b]);
      const first = Math.max(0, Math.ceil(Math.min(a[1], b[1]) - 0.5));
      const last = Math.min(SIZE - 1, Math.floor(Math.max(a[1], b[1]) - 0.5));
      for (let y = first; y <= last; y++) byRow[y].push([a, b]);
    }
  }
  return { all, byRow };
}

function paintTile(rings, level, column, row) {
  const { all, byRow } = edgesOf(rings, level, column, row);
  const pixels = Buffer.alloc(SIZE * SIZE * 3);
  const put = (x, y, color) => pixels.set(color, (y * SIZE + x) * 3);
  for (let y = 0; y < SIZE; y++) {
    const centre = y + 0.5;
    const crossings = [];
    for (const [[x0, y0], [x1, y1]] of byRow[y]) {
      if (y0 <= centre !== y1 <= centre) crossings.push(x0 + ((centre - y0) / (y1 - y0)) * (x1 - x0));
    }
    crossings.sort((a, b) => a - b);
    // Runs of land between pairs of crossings, on a row of sea.
    SEA_ROW.copy(pixels, y * SIZE * 3);
    for (let i = 0; i + 1 < crossings.length; i += 2) {
      const from = Math.max(0, Math.round(crossings[i]));
      const to = Math.min(SIZE, Math.round(crossings[i + 1]));
      if (to > from) LAND_ROW.copy(pixels, (y * SIZE + from) * 3, from * 3, to * 3);
    }
  }
  for (const [[x0, y0], [x1, y1]] of all) {
    const steps = Math.max(Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0))), 1);
    for (let i = 0; i <= steps; i++) {
      const x = Math.floor(x0 + ((x1 - x0) * i) / steps);
      const y = Math.floor(y0 + ((y1 - y0) * i) / steps);
      if (x >= 0 && x < SIZE && y >= 0 && y < SIZE) put(x, y, BORDER);
    }
  }
  return encodePng(SIZE, SIZE, pixels);
}

export default async function (folder) {
  const last = 2 ** LAST_LEVEL - 1;
  if (existsSync(join(folder, 'tiles', String(LAST_LEVEL), String(last), `${last}.png`))) return;
  const coarse = ringsOf(require('world-atlas/countries-110m.json'));
  const fine = ringsOf(require('world-atlas/countries-50m.json'));
  for (let level = 0; level <= LAST_LEVEL; level++) {
    for (let column = 0; column < 2 ** level; column++) {
      const tiles = join(folder, 'tiles', String(level), String(column));
      mkdirSync(tiles, { recursive: true });
      for (let row = 0; row < 2 ** level; row++) {
        writeFileSync(join(tiles, `${row}.png`), paintTile(level < 3 ? coarse : fine, level, column, row));
      }
    }
  }
}
