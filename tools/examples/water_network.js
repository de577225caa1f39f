// The pipes and valves of the scene "Pipe network": a street's water main, fed from both ends, a ring round a
// block, and a service to each house, as two GeoJSON files. Water runs as a pipe is drawn. Places are made in metres east and north of a corner.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const CORNER = [4.835, 45.758];
const METRES_A_DEGREE = 111_320;
const SHRINK = Math.cos((CORNER[1] * Math.PI) / 180);
const place = ([east, north]) => [
  Number((CORNER[0] + east / METRES_A_DEGREE / SHRINK).toFixed(8)),
  Number((CORNER[1] + north / METRES_A_DEGREE).toFixed(8)),
];

const feature = (geometry, properties) => ({ type: 'Feature', properties, geometry });
const pipe = (name, diameter, ...route) =>
  feature({ type: 'LineString', coordinates: route.map(place) }, { name, diameter, dir: 1 });
const valve = (name, at) => feature({ type: 'Point', coordinates: place(at) }, { name });

function pipes() {
  const laid = [
    pipe('feed', 300, [-200, -3], [-160, -3]),
    pipe('main', 250, [-160, -3], [-60, -3]),
    pipe('main', 250, [-60, -3], [60, -3]),
    pipe('main', 250, [160, -3], [60, -3]),
    pipe('feed', 300, [200, -3], [160, -3]),
    pipe('west street', 200, [-60, -3], [-60, 90]),
    pipe('east street', 200, [60, -3], [60, 90]),
    pipe('north street', 150, [-60, 90], [60, 90]),
    pipe('south street', 200, [0, -3], [0, -90]),
  ];
  // A service from the main to each house, starting on the main, which is split there.
  for (let east = -150; east <= 150; east += 20) {
    if (Math.abs(east) === 70 || east === -10 || east === 10) continue;
    laid.push(pipe('service', 40, [east, -3], [east, 11]));
    if (Math.abs(east) > 15) laid.push(pipe('service', 40, [east, -3], [east, -14]));
  }
  for (const north of [20, 45, 70]) {
    laid.push(pipe('service', 40, [-60, north], [-49, north]));
    laid.push(pipe('service', 40, [60, north], [49, north]));
    laid.push(pipe('service', 40, [0, -north], [-11, -north]));
  }
  return laid;
}

function valves() {
  const at = [
    [-165, -3],
    [-110, -3],
    [-65, -3],
    [-55, -3],
    [-5, -3],
    [5, -3],
    [55, -3],
    [65, -3],
    [110, -3],
    [165, -3],
    [-60, 8],
    [60, 8],
    [0, -10],
    [0, 90],
  ];
  return at.map((where, index) => valve(`V${index + 1}`, where));
}

export default function (folder) {
  const collection = (features) => JSON.stringify({ type: 'FeatureCollection', features });
  writeFileSync(join(folder, 'water_pipes.geojson'), collection(pipes()));
  writeFileSync(join(folder, 'water_valves.geojson'), collection(valves()));
}
