import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

const city = {
  type: 'FeatureCollection',
  features: [
    {
      type: 'Feature',
      properties: { name: 'Bern' },
      geometry: { type: 'Point', coordinates: [7.45, 46.95] },
    },
  ],
};

pageTest('a workspace saved under the page files opens again after a reload', async (page) => {
  await page.evaluate((city) => {
    Orvane.files.write('data/city.geojson', JSON.stringify(city));
    globe.Layers.Add1('data/city.geojson').Caption = 'Cities';
    globe.Layers.Add2(globe.DataManager.AddFileDataset('data/city.geojson'));
    globe.CameraState = view(7.5, 46.5, 20000);
    globe.SaveAsWorkSpace('scenes/city.json');
  }, city);

  await page.reload();
  await page.evaluate(() => start());
  const opened = await page.evaluate(() => [
    globe.OpenWorkSpace('scenes/city.json'),
    globe.Layers.Count,
    globe.Layers.Item(0).Caption,
    globe.Layers.Item(0).GetFeatureByIndex(0).Name,
    globe.Layers.Item(1).Dataset.Name,
    globe.Layers.Item(1).GetFeatureByIndex(0).Name,
    Math.round(globe.CameraState.Distance),
  ]);
  assert.deepEqual(opened, [true, 2, 'Cities', 'Bern', 'city', 'Bern', 20000]);
});

pageTest('a scene server answers while the page waits, and its layers fire their events', async (page) => {
  await page.route('**/scene.json', (route) =>
    route.fulfill({
      json: { orvane: 'workspace', version: 1, layers: [{ kind: 'file', path: 'city.geojson' }] },
    }),
  );
  await page.route('**/city.geojson', (route) => route.fulfill({ json: city }));
  const events = await page.evaluate(async () => {
    const fired = [];
    plugin.addEventListener('FireAfterNetLayerAdd', (layer) => fired.push(layer.Name.split('/').pop()));
    const sceneAdded = new Promise((resolve) =>
      plugin.addEventListener('FireAfterNetSceneAdd', () => resolve(fired.push('scene')), { once: true }),
    );
    const connected = globe.ConnectServer(location.hostname, Number(location.port), '', '');
    await sceneAdded;
    return [connected, globe.Layers.Item(0).GetFeatureByIndex(0).Name, ...fired];
  });
  assert.deepEqual(events, [true, 'Bern', 'city.geojson', 'scene']);
});

pageTest('a compressed feature buffer unpacks from a typed array or an ArrayBuffer', async (page) => {
  const unpacked = await page.evaluate(async (city) => {
    const stream = new Blob([JSON.stringify(city)]).stream().pipeThrough(new CompressionStream('deflate'));
    const packed = new Uint8Array(await new Response(stream).arrayBuffer());
    const features = globe.UncompressBufferToFeatures(packed);
    return [
      features.Count,
      features.Item(0).Name,
      globe.UncompressBufferToFeatures(packed.buffer).Count,
      globe.UncompressBufferToFeatures([[1, 2]]),
      globe.UncompressBufferToFeatures('text'),
    ];
  }, city);
  assert.deepEqual(unpacked, [1, 'Bern', 1, null, null]);
});
