import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

pageTest('a dataset saved under the files is there after a reload', async (page) => {
  const saved = await page.evaluate(() => {
    const pipe = {
      type: 'Feature',
      properties: { name: 'main', diameter: 300 },
      geometry: {
        type: 'LineString',
        coordinates: [
          [8.5, 47.3],
          [8.51, 47.3],
        ],
      },
    };
    Orvane.files.write('pipes.geojson', JSON.stringify({ type: 'FeatureCollection', features: [pipe] }));
    const manager = globe.DataManager;
    const store = manager.CreateDataSource('saved/store.geojson', '', '', '', '', '', 0);
    const dataset = store.AddDataset2(manager.AddFileDataset('pipes.geojson'));
    dataset.GetFeatureByIndex(0).Name = 'trunk';
    const depth = Object.assign(plugin.CreateFieldDefn(), { Name: 'depth', Type: 2 });
    return [dataset.AddField(depth), dataset.Save()];
  });
  assert.deepEqual(saved, [true, true]);

  await page.reload();
  await page.evaluate(() => start());
  const reopened = await page.evaluate(() => {
    const dataset = globe.DataManager.AddFileDataset('saved/store.geojson');
    return [dataset.GetFeatureByIndex(0).Name, dataset.FieldCount, dataset.GetFieldByIndex(1).Name];
  });
  assert.deepEqual(reopened, ['trunk', 2, 'depth']);
});
