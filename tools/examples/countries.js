// The world's countries as GeoJSON, each in a shade that none of its neighbours has, and a marker with each name.

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const require = createRequire(import.meta.url);
const topojson = require('topojson-client');
const world = require('world-atlas/countries-50m.json');

const SHADES = [
  [0.93, 0.63, 0.51],
  [0.96, 0.82, 0.48],
  [0.64, 0.8, 0.53],
  [0.48, 0.77, 0.73],
  [0.59, 0.68, 0.89],
  [0.77, 0.63, 0.85],
  [0.92, 0.62, 0.72],
];
const KIND = { marker: 301, markerStyle: 1, lineStyle: 201, polygonStyle: 301 };
const MIDDLE_CENTER = 4;
const RADIANS = Math.PI / 180;
const rounded = (degrees) => Number(degrees.toFixed(3));

function direction([longitude, latitude]) {
  const [x, y] = [longitude * RADIANS, latitude * RADIANS];
  return [Math.cos(y) * Math.cos(x), Math.cos(y) * Math.sin(x), Math.sin(y)];
}

// The ring's area in square earth radii, roughly, and its centre of gravity. The source's rings run clockwise.
function measure(ring) {
  const points = ring.map(direction);
  let [x, y, z] = [0, 0, 0];
  for (let i = 1; i < points.length; i++) {
    const [a, b] = [points[i], points[i - 1]];
    x += a[1] * b[2] - a[2] * b[1];
    y += a[2] * b[0] - a[0] * b[2];
    z += a[0] * b[1] - a[1] * b[0];
  }
  return {
    area: Math.hypot(x, y, z) / 2,
    centre: [Math.atan2(y, x), Math.atan2(z, Math.hypot(x, y))].map((angle) => rounded(angle / RADIANS)),
  };
}

function country(geometry, shade) {
  const { type, coordinates } = topojson.feature(world, geometry).geometry;
  // The source gives Antarctica a ring a few steps from the pole, for the sake of flat maps.
  const isReal = (ring) => ring.some(([, latitude]) => latitude > -89.9);
  const polygons = (type === 'Polygon' ? [coordinates] : coordinates).map((rings) => rings.filter(isReal));
  const [mainland] = polygons.map(([outer]) => measure(outer)).sort((a, b) => b.area - a.area);
  return { name: geometry.properties.name, shade, polygons, ...mainland };
}

function land({ name, shade, polygons }) {
  const asGeoJson = (ring) => ring.map((place) => place.map(rounded)).reverse();
  const outlineStyle = { kind: KIND.lineStyle, lineColor: [1, 1, 1, 1], lineWidth: 1 };
  return {
    type: 'Feature',
    properties: { name },
    geometry: { type: 'MultiPolygon', coordinates: polygons.map((rings) => rings.map(asGeoJson)) },
    orvane: { style: { kind: KIND.polygonStyle, fillColor: [...SHADES[shade], 0.88], outlineStyle } },
  };
}

function nameTag({ name, centre, area }) {
  const fontSize = area > 0.02 ? 13 : 11;
  const textStyle = {
    fontSize,
    align: MIDDLE_CENTER,
    foreColor: [0.12, 0.13, 0.2, 1],
    backColor: [1, 1, 1, 0.8],
  };
  return {
    type: 'Feature',
    properties: {},
    geometry: { type: 'Point', coordinates: centre },
    orvane: {
      kind: KIND.marker,
      text: name,
      style: { kind: KIND.markerStyle, iconVisible: false, textStyle },
    },
  };
}

// Those with the most neighbours choose first.
function shadesOf(geometries) {
  const neighbours = topojson.neighbors(geometries);
  const shades = [];
  for (const i of [...geometries.keys()].sort((a, b) => neighbours[b].length - neighbours[a].length)) {
    const choices = SHADES.map((_, step) => (i + step) % SHADES.length);
    shades[i] = choices.find((shade) => neighbours[i].every((other) => shades[other] !== shade));
  }
  return shades;
}

export default async function (folder) {
  const { geometries } = world.objects.countries;
  const countries = shadesOf(geometries).map((shade, i) => country(geometries[i], shade));
  // Where names crowd, the earlier one shows.
  countries.sort((a, b) => b.area - a.area);
  const features = [...countries.map(land), ...countries.map(nameTag)];
  writeFileSync(join(folder, 'countries.geojson'), JSON.stringify({ type: 'FeatureCollection', features }));
}
