// The heights of the scene "Mountains": an ESRI ASCII grid in degrees, of ridged noise about a massif in the
// middle, the same on every build.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const WEST = 10.3;
const SOUTH = 46.4;
const CELL = 0.001; // degrees
const COLUMNS = 400;
const ROWS = 300;
const FLOOR = 600; // metres, in the valleys
const RELIEF = 2600;
const SHORE = 40; // cells in which the edges come down to 0 m, the height of the ground around

// A number from 0 to 1 for each corner of the lattice.
function hash(x, y, seed) {
  let h = Math.imul(x, 374761393) ^ Math.imul(y, 668265263) ^ Math.imul(seed, 2147483647);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967295;
}

const smooth = (t) => t * t * (3 - 2 * t);

function valueNoise(x, y, seed) {
  const [column, row] = [Math.floor(x), Math.floor(y)];
  const [u, v] = [smooth(x - column), smooth(y - row)];
  const at = (dx, dy) => hash(column + dx, row + dy, seed);
  const top = at(0, 0) + (at(1, 0) - at(0, 0)) * u;
  const bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * u;
  return top + (bottom - top) * v;
}

// Sharp crests where the noise passes its middle, finer octaves weighted by the crests below them.
function ridged(x, y) {
  let [sum, weight, amplitude, frequency, total] = [0, 1, 1, 1, 0];
  for (let octave = 0; octave < 6; octave++) {
    const crest = (1 - Math.abs(valueNoise(x * frequency, y * frequency, octave) * 2 - 1)) ** 2;
    sum += crest * amplitude * weight;
    total += amplitude;
    weight = Math.min(1, crest * 1.6);
    amplitude *= 0.5;
    frequency *= 2.1;
  }
  return sum / total;
}

// 0 to 1, in cells of the grid from its top left corner. The massif rises toward the middle.
function heightShare(column, row) {
  const [x, y] = [column / COLUMNS, row / ROWS];
  const fromMiddle = Math.hypot((x - 0.5) * 1.3, y - 0.5);
  const massif = Math.exp(-((fromMiddle / 0.33) ** 2));
  return ridged(x * 5.5, y * 4.1) * (0.35 + 0.65 * massif);
}

// 0 on the grid's edges, rising to 1 within SHORE cells of them.
function edgeShare(column, row) {
  const fromEdge = Math.min(column, row, COLUMNS - 1 - column, ROWS - 1 - row);
  return smooth(Math.min(1, fromEdge / SHORE));
}

export default function (folder) {
  const lines = [
    `ncols ${COLUMNS}`,
    `nrows ${ROWS}`,
    `xllcorner ${WEST}`,
    `yllcorner ${SOUTH}`,
    `cellsize ${CELL}`,
    'NODATA_value -9999',
  ];
  for (let row = 0; row < ROWS; row++) {
    const heights = Array.from({ length: COLUMNS }, (_, column) =>
      Math.round((FLOOR + RELIEF * heightShare(column, row)) * edgeShare(column, row)),
    );
    lines.push(heights.join(' '));
  }
  writeFileSync(join(folder, 'mountains.asc'), `${lines.join('\n')}\n`);
}
