// The models of the scene "Models and water".

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { glb } from './models/glb.js';
import { png } from './models/png.js';
import { box, loft, moved, rectangle, revolve, twoSided } from './models/shapes.js';

const WHITE = [255, 252, 244];
const RED = [214, 52, 44];
const SLATE = [58, 66, 80];
const GLASS = [66, 104, 140];
const WOOD = [176, 130, 84];
const BARK = [108, 76, 50];
const TILE = [206, 98, 62];

const shaded = (color, factor) => color.map((value) => value * factor);
const within = (value, middle, reach) => Math.abs(value - middle) < reach;

const stripes = png(128, (u, v) => {
  const band = Math.floor(v * 5);
  if (band % 2 && within(u, 0.5, 0.06) && within((v * 5) % 1, 0.5, 0.2)) return GLASS;
  return band % 2 ? WHITE : RED;
});

const facade = png(128, (u, v) => {
  const [x, y] = [Math.abs(u - 0.5), Math.abs(((v * 2.15) % 1) - 0.52)];
  if (v > 0.93) return shaded(WHITE, 0.6);
  if (x < 0.15 && y < 0.23) return x < 0.015 || y < 0.015 ? WHITE : GLASS;
  return x < 0.27 && y < 0.23 ? shaded(WHITE, 0.62) : WHITE;
});

const tiles = png(128, (u, v) => {
  const joint = (u * 4 + Math.floor(v * 8) / 2) % 1 < 0.1;
  return shaded(TILE, joint ? 0.8 : 1.1 - 0.3 * ((v * 8) % 1));
});

const planks = png(64, (u, v) =>
  shaded(WOOD, (v * 4) % 1 < 0.12 ? 0.55 : 1 + 0.08 * Math.sin(Math.floor(v * 4) * 5)),
);

const canvas = png(64, (u, v) => (within(v, 0.62, 0.07) ? RED : shaded(WHITE, (v * 8) % 1 < 0.1 ? 0.9 : 1)));

// The outline of the boat at a height; the bow is toward +z.
function hullRing(y, size) {
  // prettier-ignore
  const starboard = [[1.2, 5], [2.1, 2], [2.3, -2], [1.8, -6]];
  const outline = [[0, 7.5], ...starboard, ...starboard.map(([x, z]) => [-x, z]).reverse()];
  return outline.map(([x, z]) => [x * size, y, z * (0.5 + size / 2)]);
}

// prettier-ignore
const MODELS = {
  lighthouse: [
    [[140, 136, 128], revolve([[20, 0], [17, 2.5], [13, 4]], 13, { roughness: 0.14 })],
    [[112, 158, 78], revolve([[14.5, 3], [13, 4.2], [6, 5.4], [0, 5.6]], 13, { roughness: 0.08 })],
    [stripes, revolve([[4.6, 5], [2.9, 29]], 20, { repeats: 3 })],
    [SLATE, revolve([[2.9, 28], [4.3, 29.2], [4.3, 30.2], [0, 30.2]], 20)],
    [[255, 226, 120], revolve([[2.2, 30], [2.2, 33.4]], 10)],
    [RED, revolve([[0, 33.4], [3, 33.4], [0.3, 35.8], [0, 37.5]], 10)],
  ],
  house: [
    [facade, box(11, 8, 0, 6.4, 12)],
    [tiles, loft([rectangle(12.4, 9.4, 6.2), rectangle(7, 0, 10)], 12)],
    [[170, 160, 150], moved(box(1, 1, 8, 11), 2.5, 0, 1)],
  ],
  fir: [
    [BARK, revolve([[0.5, 0], [0.4, 3]], 5)],
    [[48, 112, 72], revolve([[0, 2.5], [4, 2], [1.7, 6.5], [3.1, 6], [1, 10], [2.1, 9.6], [0, 14.5]], 8)],
  ],
  oak: [
    [BARK, revolve([[0.7, 0], [0.45, 4]], 5)],
    [[104, 162, 66], revolve([[0, 2.8], [3.4, 3.6], [4.7, 6.2], [3.4, 9.2], [0, 10.6]], 7, { roughness: 0.15 })],
  ],
  pier: [
    [planks, box(4, 32, 1.2, 1.6)],
    [BARK, [-15, -9, -3, 3, 9, 15].flatMap((z) => [-2, 2].flatMap((x) => moved(box(0.5, 0.5, 0, 2.5), x, 0, z)))],
  ],
  // Its front is +z.
  van: [
    [RED, box(2.2, 5.2, 0.5, 2.6)],
    [GLASS, moved(box(2, 0.1, 1.5, 2.4), 0, 0, 2.6)],
    [SLATE, [-1.6, 1.6].flatMap((z) => [-1.05, 1.05].flatMap((x) => moved(box(0.3, 0.8, 0, 0.8), x, 0, z)))],
  ],
  boat: [
    [[32, 70, 130], loft([hullRing(0, 0.7), hullRing(1.2, 0.95)])],
    [WHITE, [...loft([hullRing(1.2, 0.95), hullRing(1.7, 1)]), ...moved(box(2.4, 4, 1.7, 2.6), 0, 0, -1)]],
    [planks, [hullRing(1.7, 1).map(([x, y, z]) => [x, y, z, z, x / 2])]],
    [BARK, moved(revolve([[0.16, 1.7], [0.1, 17]], 6), 0, 0, 1.6)],
    [canvas, [
      ...twoSided([[0, 3.4, 1.5, 0, 1], [1.6, 3.4, -5.6, 1, 1], [0, 16.6, 1.5, 0, 0]]),
      ...twoSided([[0, 2.2, 7.3, 0, 1], [1.4, 2.8, 2, 1, 1], [0, 14.5, 1.8, 0, 0]]),
    ]],
  ],
};

export default async function (folder) {
  mkdirSync(join(folder, 'models'), { recursive: true });
  for (const [name, pieces] of Object.entries(MODELS)) {
    writeFileSync(join(folder, `models/${name}.glb`), glb(pieces));
  }
}
