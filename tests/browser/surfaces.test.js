// Polygons, extrusions and water, and the countries that are hardest to draw.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { coloursAt, pageTest } from './harness.js';

const isRed = ([red, green, blue]) => red > Math.max(green, blue) + 60;

async function redAt(page, camera, places) {
  const pixels = await page.evaluate(
    ([camera, places]) => {
      globe.CameraState = view(...camera);
      return places.map((place) => pixelOf(...place));
    },
    [camera, places],
  );
  return (await coloursAt(page, pixels)).map(isRed);
}

pageTest('a polygon, a building and water appear at their places', async (page) => {
  await page.evaluate(() => {
    const red = create('ColorRGBA', 255, 0, 0, 255);
    const Style = Object.assign(create('SimplePolygonStyle3D'), { FillColor: red });
    const ExtrudeStyle = Object.assign(create('ExtrudeStyle'), { ExtrudeValue: 3000 });
    const square = (x) => [-1, 1].flatMap((y) => [-y, y].map((side) => [x + side / 100, y / 100]));
    show(Object.assign(shape('GeoPolygon3D', square(-0.03)), { Style }));
    show(Object.assign(shape('GeoPolygon3D', square(0)), { Style, ExtrudeStyle }));
    show(Object.assign(shape('GeoWater', square(0.03)), { WaterColor: red, RefractColor: red }));
  });
  const places = [-0.03, 0, 0.03].flatMap((x) => [0, 3000].map((height) => [x, 0, height]));
  assert.deepEqual(await redAt(page, [0, 0, 15_000, 50], places), [true, false, true, true, true, false]);
});

pageTest('countries round a pole, over the date line and with a hole are filled', async (page) => {
  await page.evaluate(
    (text) => {
      Orvane.files.write('countries.geojson', text);
      const layer = globe.Layers.Add1('countries.geojson');
      // The names would cover some of the pixels.
      for (let i = 0, feature; (feature = layer.GetFeatureByIndex(i)); i++)
        feature.Visible = feature.Geometry.Type === 303;
      const FillColor = create('ColorRGBA', 255, 0, 0, 255);
      const style = Object.assign(create('SimplePolygonStyle3D'), { FillColor, OutlineVisible: false });
      for (const name of ['Antarctica', 'Russia', 'Fiji', 'South Africa']) {
        layer.GetFeatureByName(name, true).Item(0).Geometry.Style = style;
      }
    },
    readFileSync(new URL('../../build/examples/countries.geojson', import.meta.url), 'utf8'),
  );

  // prettier-ignore
  const cases = [
    { camera: [0, -89, 9e6], inside: [[0, -90], [180, -87], [90, -72]], outside: [[180, -75], [-40, -70]] },
    { camera: [150, 70, 9e6], inside: [[180, 67], [-177, 67], [100, 62]], outside: [[180, 58], [0, 90]] },
    { camera: [179, -17, 6e5], inside: [[179.3, -16.6], [178, -17.8]], outside: [[180, -17.5]] },
    { camera: [27, -29, 2e6], inside: [[25, -29], [30.3, -29]], outside: [[28.3, -29.5]] },
  ];
  for (const { camera, inside, outside } of cases) {
    const expected = [...inside.map(() => true), ...outside.map(() => false)];
    assert.deepEqual(await redAt(page, camera, [...inside, ...outside]), expected, `from ${camera}`);
  }
});
