import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

for (const [path, kind] of [
  ['saved/store.geojson', 0],
  ['saved/store.gpkg', 1],
]) {
  pageTest(`a dataset saved in ${path} is there after a reload`, async (page) => {
    const saved = await page.evaluate(
      ([path, kind]) => {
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
        const store = manager.CreateDataSource(path, '', '', '', '', '', kind);
        const dataset = store.AddDataset2(manager.AddFileDataset('pipes.geojson'));
        dataset.GetFeatureByIndex(0).Name = 'trunk';
        const depth = Object.assign(plugin.CreateFieldDefn(), { Name: 'depth', Type: 2 });
        return [dataset.AddField(depth), dataset.Save()];
      },
      [path, kind],
    );
    assert.deepEqual(saved, [true, true]);

    await page.reload();
    await page.evaluate(() => start());
    const reopened = await page.evaluate((path) => {
      const dataset = globe.DataManager.AddFileDataset(path);
      return [dataset.GetFeatureByIndex(0).Name, dataset.FieldCount, dataset.GetFieldByIndex(1).Name];
    }, path);
    assert.deepEqual(reopened, ['trunk', 2, 'depth']);
  });
}

pageTest('a GeoJSON file whose dataset was deleted is gone after a reload', async (page) => {
  const gone = await page.evaluate(() => {
    Orvane.files.write('gone.geojson', JSON.stringify({ type: 'FeatureCollection', features: [] }));
    globe.DataManager.OpenFileDataSource('gone.geojson').DeleteAt(0);
    return Orvane.files.read('gone.geojson');
  });
  assert.equal(gone, null);
  await page.reload();
  await page.evaluate(() => start());
  assert.equal(await page.evaluate(() => Orvane.files.read('gone.geojson')), null);
});

pageTest('a browser reaches no database server', async (page, complaints) => {
  const opened = await page.evaluate(() =>
    globe.DataManager.OpenDataSource(
      '127.0.0.1',
      '',
      'PostgreSQL Unicode',
      'postgres',
      'tester',
      'secret',
      3,
    ),
  );
  assert.equal(opened, null);
  const reasons = complaints.splice(0);
  assert.ok(
    reasons.some((reason) => reason.includes('the browser reaches no database server')),
    reasons.join('\n'),
  );
});
