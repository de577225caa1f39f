import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

const CORNERS = [
  [100, 200],
  [220, 230],
  [180, 110],
];

// To six decimals, which the mouse's whole pixels leave far behind.
const rounded = (places) => places.map((place) => place.map((value) => value.toFixed(6)));

pageTest('a polygon tracked and a line drawn with the mouse reach the page', async (page) => {
  await page.evaluate(() => {
    globe.CameraState = view(10, 20, 100_000);
    window.told = [];
    for (const name of ['FireTrackPolygonEnd', 'FireDrawAddFeature']) {
      plugin.addEventListener(name, (value) => told.push([name, value]));
    }
    globe.Action = 7;
  });
  await page.mouse.click(...CORNERS[0]);
  await page.mouse.click(...CORNERS[1]);
  await page.mouse.dblclick(...CORNERS[2]);

  await page.evaluate(() => (globe.Action = 10));
  await page.mouse.click(...CORNERS[1]);
  await page.mouse.dblclick(...CORNERS[0]);
  await page.waitForFunction(() => told.length === 2);

  const seen = await page.evaluate((corners) => {
    const placesOf = (shape) => {
      const points = shape.Item(0);
      return Array.from({ length: points.Count }, (_, i) => [points.Item(i).X, points.Item(i).Y]);
    };
    const [[polygonEvent, polygon], [drawEvent, feature]] = told;
    const kept = globe.MemoryLayer.GetAllFeatures();
    return {
      events: [polygonEvent, drawEvent],
      polygon: placesOf(polygon),
      line: placesOf(feature.Geometry),
      name: feature.Name,
      kept: [kept.Count, feature.IsSameRef(kept.Item(0))],
      ground: corners.map(([x, y]) => {
        const { X, Y } = globe.ScreenToScene(create('Point2d', x, y));
        return [X, Y];
      }),
    };
  }, CORNERS);

  const ground = seen.ground;
  assert.deepEqual(seen.events, ['FireTrackPolygonEnd', 'FireDrawAddFeature']);
  assert.deepEqual(rounded(seen.polygon), rounded([...ground, ground[0]]));
  assert.deepEqual(rounded(seen.line), rounded([ground[1], ground[0]]));
  assert.deepEqual([seen.name, ...seen.kept], ['Polyline 1', 1, true]);
});

pageTest('a line and a rectangle tracked, and a marker and an area drawn, reach the page', async (page) => {
  await page.evaluate(() => {
    globe.CameraState = view(10, 20, 100_000);
    window.told = [];
    for (const name of ['FireTrackPolylineEnd', 'FireTrackRectEnd', 'FireDrawAddFeature']) {
      plugin.addEventListener(name, (value, bounds) =>
        told.push([name, value.Name ?? value.PartCount, bounds ? bounds.Right > bounds.Left : null]),
      );
    }
  });
  const act = (action) => page.evaluate((action) => (globe.Action = action), action);
  await act(6);
  await page.mouse.click(...CORNERS[0]);
  await page.mouse.dblclick(...CORNERS[1]);
  await act(8);
  await page.mouse.click(...CORNERS[0]);
  await page.mouse.click(...CORNERS[1]);
  await act(9);
  await page.mouse.click(...CORNERS[2]);
  await act(11);
  for (const corner of CORNERS.slice(0, 2)) await page.mouse.click(...corner);
  await page.mouse.dblclick(...CORNERS[2]);
  await page.waitForFunction(() => told.length === 4);

  assert.deepEqual(await page.evaluate(() => told), [
    ['FireTrackPolylineEnd', 1, null],
    ['FireTrackRectEnd', 1, true],
    ['FireDrawAddFeature', 'Marker 1', null],
    ['FireDrawAddFeature', 'Polygon 2', null],
  ]);
  assert.equal(await page.evaluate(() => globe.MemoryLayer.GetAllFeatures().Count), 2);
});
