import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

const isMagenta = ([red, green, blue]) => red > 200 && green < 80 && blue > 200;

pageTest('a write through a borrowed style shows by itself, and again after a lost context', async (page) => {
  const centre = async () => (await coloursAt(page, [[200, 150]]))[0];
  await page.evaluate(() => {
    globe.CameraState = view(10, 48, 5000);
    window.feature = show(
      Object.assign(create('GeoPoint3D'), { X: 10, Y: 48, Style: create('SimplePointStyle3D') }),
    );
  });
  assert.ok(!isMagenta(await centre()));
  await page.evaluate(() => (feature.Geometry.Style.PointColor = create('ColorRGBA', 255, 0, 255, 255)));
  assert.ok(isMagenta(await centre()));

  await page.evaluate(() => loseAndRestoreContext());
  assert.ok(isMagenta(await centre()));
});

pageTest(
  'a layer is fetched from the server, saved, and still there after a reload',
  async (page, complaints) => {
    const json = {
      type: 'Feature',
      properties: { name: 'Zürich' },
      geometry: { type: 'Point', coordinates: [8.5, 47.4] },
    };
    await page.route('**/data/city.geojson', (route) => route.fulfill({ json }));
    const opened = await page.evaluate(() => [
      globe.Layers.Add1('data/missing.geojson'),
      globe.Layers.Add1('data/city.geojson').Save(),
    ]);
    assert.deepEqual(opened, [null, true]);
    assert.deepEqual(complaints.splice(0), ['Orvane: cannot read data/missing.geojson']);

    await page.reload();
    await page.evaluate(() => start());
    assert.equal(
      await page.evaluate(() => globe.Layers.Add1('/files/data/city.geojson').GetFeatureByIndex(0).Name),
      'Zürich',
    );
  },
);

pageTest(
  'a point-tile layer shows the points of the tiles in view, fetched relative to the page',
  async (page) => {
    // The geographic grid's tile at level 6 that holds the place.
    const [longitude, latitude, width] = [10.1, 48.1, 180 / 64];
    const home = `peaks/6/${Math.floor((longitude + 180) / width)}/${Math.floor((90 - latitude) / width)}.vtpt`;
    const point = {
      type: 'Feature',
      properties: { name: 'home' },
      geometry: { type: 'Point', coordinates: [longitude, latitude] },
    };
    await page.route('**/peaks/**', (route) =>
      route.fulfill({
        json: { type: 'FeatureCollection', features: route.request().url().endsWith(home) ? [point] : [] },
      }),
    );
    await page.evaluate(() => {
      const definition = [1, 256, 6, 6, -180, 180, -90, 90, 'vtpt', 'peaks', 'peaks', 'points'];
      window.peaks = globe.Layers.AddTileLayer(...definition);
      globe.CameraState = view(10.1, 48.1, 200000);
    });
    await page.waitForFunction(() => peaks.GetFeatureByName('home', true).Count === 1);
    assert.equal(await page.evaluate(() => peaks.Type), 4);
  },
);
