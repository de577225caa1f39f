// What features cost to add, to change and to draw.

import { nextFrame, takeFrameTime } from './frame_time.js';

// The milliseconds of `work`, and of making the frame that shows it.
async function costOf(plugin, work) {
  const gl = plugin.querySelector('canvas').getContext('webgl2');
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4)); // waits for the GPU to be idle
  takeFrameTime();
  const began = performance.now();
  work();
  const script = performance.now() - began;
  await nextFrame(plugin);
  return script + takeFrameTime();
}

async function lookAtEurope(plugin) {
  const view = { Longitude: 10, Latitude: 48, Distance: 2.5e6 };
  plugin.Globe.JumpToCameraState(Object.assign(plugin.CreateCameraState(), view));
  await nextFrame(plugin);
}

// Calls `make(longitude, latitude, index)` for places all over the view, and adds each geometry that it answers.
function scatter(plugin, count, make) {
  const layer = plugin.Globe.MemoryLayer;
  let seed = 1;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  for (let i = 0; i < count; i++) {
    const feature = plugin.CreateFeature();
    feature.Geometry = make(2 + 16 * random(), 43 + 10 * random(), i);
    layer.AddFeature(feature);
  }
}

function marker(plugin, longitude, latitude, index) {
  const geometry = plugin.CreateGeoMarker();
  geometry.SetPos(longitude, latitude, 0);
  geometry.Text = `P${index}`;
  return geometry;
}

const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

export async function manyMarkers(plugin) {
  await lookAtEurope(plugin);
  const layer = plugin.Globe.MemoryLayer;
  async function add(count) {
    const costs = [];
    for (let round = 0; round < 3; round++) {
      await costOf(plugin, () => (layer.RemoveAllFeature(), scatter(plugin, 1, marker.bind(null, plugin))));
      costs.push(await costOf(plugin, () => scatter(plugin, count, marker.bind(null, plugin))));
    }
    return median(costs);
  }
  const few = await add(10_000);
  const many = await add(100_000);

  const changes = [];
  for (let i = 1; i <= 5; i++) {
    changes.push(await costOf(plugin, () => (layer.GetFeatureByIndex(i * 1000).Geometry.Text = 'Changed')));
  }
  return [
    { what: 'add 10,000 markers, ms', value: few },
    { what: 'add 100,000 markers, ms', value: many, limit: 12 * few },
    { what: 'change one of 100,000, ms', value: median(changes), limit: many / 100 },
  ];
}

export async function mixedFeatures(plugin) {
  await lookAtEurope(plugin);
  const create = (kind, settings) => Object.assign(plugin[`Create${kind}`](), settings);
  const shape = (kind, settings) => (longitude, latitude) => {
    const corners = create('Point3ds');
    corners.Add(longitude, latitude, 0);
    corners.Add(longitude + 0.1, latitude, 0);
    corners.Add(longitude, latitude + 0.1, 0);
    const geometry = create(kind, settings);
    geometry.AddPart(corners);
    return geometry;
  };
  const kinds = [
    marker.bind(null, plugin),
    (X, Y) => create('GeoPoint3D', { X, Y }),
    (PositonX, PositonY) => create('GeoModel', { PositonX, PositonY, FilePath: 'models/fir.glb' }),
    shape('GeoPolyline3D', { Style: create('SimpleLineStyle3D', { ArrowVisible: true }) }),
    shape('GeoPolyline3D', { Style: create('PipeLineStyle3D', { Radius: 500 }) }),
    shape('GeoPolygon3D'),
    shape('GeoPolygon3D', { ExtrudeStyle: create('ExtrudeStyle', { ExtrudeValue: 5000 }) }),
    shape('GeoWater'),
  ];

  let drawCalls = 0;
  const gl = plugin.querySelector('canvas').getContext('webgl2');
  for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
    const draw = gl[name];
    gl[name] = (...values) => (drawCalls++, draw.apply(gl, values));
  }
  const cost = await costOf(plugin, () =>
    scatter(plugin, 10_000, (x, y, i) => kinds[i % kinds.length](x, y, i)),
  );
  return [
    { what: 'add 10,000 mixed features, ms', value: cost },
    { what: 'draw calls for them', value: drawCalls, limit: 200 },
  ];
}
