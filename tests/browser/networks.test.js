import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

pageTest('a network saved in a GeoPackage is there after a reload', async (page) => {
  const walked = await page.evaluate(() => {
    const line = (name, from, to) => ({
      type: 'Feature',
      properties: { name },
      geometry: { type: 'LineString', coordinates: [from, to] },
    });
    const pipes = [
      line('main', [8.5, 47.3], [8.501, 47.3]),
      line('main', [8.501, 47.3], [8.502, 47.3]),
      line('branch', [8.501, 47.3], [8.501, 47.301]),
    ];
    Orvane.files.write('pipes.geojson', JSON.stringify({ type: 'FeatureCollection', features: pipes }));
    const manager = globe.DataManager;
    const store = manager.CreateDataSource('water.gpkg', '', '', '', '', '', 1);
    const network = manager.GeneratePipelineNetwork2(
      store,
      manager.AddFileDataset('pipes.geojson'),
      'water',
      true,
      0.5,
      '',
      '',
      true,
      false,
    );
    if (!network)
      return (
        'no network ' +
        String(store) +
        ' ' +
        (globe.DataManager.AddFileDataset('pipes.geojson') ? 'pipes' : 'none')
      );
    return [network.TraceUpDownAnalysis(1, false, false, false).Count, network.Save()];
  });
  assert.deepEqual(walked, [2, true]);

  await page.reload();
  await page.evaluate(() => start());
  const reopened = await page.evaluate(() => {
    const network = globe.DataManager.AddFileDataset('water.gpkg');
    return [network.Name, network.TraceUpDownAnalysis(1, false, false, false).Count];
  });
  assert.deepEqual(reopened, ['water', 2]);
});
