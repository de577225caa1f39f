// Selecting, hovering, moving and deleting with a real mouse and keyboard.

import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

const EVENTS = ['FeatureSelected', 'FeatureMouseClick', 'FeatureMouseInto', 'FeatureMouseHover'];

// Two markers a little apart, and a record of what the page is told about features.
async function setUp(page) {
  return page.evaluate((events) => {
    globe.CameraState = view(10, 45, 100_000);
    for (const [name, x] of [
      ['A', 10],
      ['B', 10.1],
    ]) {
      const marker = Object.assign(create('GeoMarker'), { Text: name });
      marker.SetPos(x, 45, 0);
      show(marker).Name = name;
    }
    window.told = [];
    for (const event of events) {
      plugin.addEventListener(`Fire${event}`, (feature, point) =>
        told.push([event, feature.Name, ...(point ? [point.X, point.Y] : [])]),
      );
    }
    // On the pins, just above the places.
    return [pixelOf(10, 45), pixelOf(10.1, 45)].map(([x, y]) => [x, y - 10]);
  }, EVENTS);
}

// Events reach the page after the input that caused them.
const take = async (page, last = 'FeatureMouseClick') => {
  await page.waitForFunction((last) => told.some(([event]) => event === last), last);
  return page.evaluate(() => told.splice(0));
};
const names = (page) =>
  page.evaluate(() => globe.MemoryLayer.GetAllFeatures().Count + ':' + globe.SelObjectCount);

pageTest('clicks select, control adds, and the pointer is told over a feature', async (page) => {
  const [a, b] = await setUp(page);
  await page.mouse.click(...a);
  // The pointer rests on A after the click, so a hover may come too when the machine is slow.
  assert.deepEqual(
    (await take(page)).filter(([event]) => event !== 'FeatureMouseHover'),
    [
      ['FeatureMouseInto', 'A', ...a],
      ['FeatureSelected', 'A'],
      ['FeatureMouseClick', 'A', ...a],
    ],
  );
  await page.keyboard.down('Control');
  await page.mouse.click(...b);
  await page.keyboard.up('Control');
  assert.equal(await names(page), '2:2');
  assert.deepEqual(
    (await take(page)).filter(([event]) => event !== 'FeatureMouseInto'),
    [
      ['FeatureSelected', 'B'],
      ['FeatureMouseClick', 'B', ...b],
    ],
  );
  assert.deepEqual(await take(page, 'FeatureMouseHover'), [['FeatureMouseHover', 'B', ...b]]);

  await page.mouse.click(20, 20);
  assert.equal(await names(page), '2:0');
});

pageTest(
  'a drag moves the selection, Delete removes it, and undo and redo walk back and forth',
  async (page) => {
    const [a, b] = await setUp(page);
    await page.mouse.click(...a);
    await page.evaluate(() => (globe.Action = 2));
    await page.mouse.move(...a);
    await page.mouse.down();
    await page.mouse.move(a[0] + 50, a[1], { steps: 5 });
    await page.mouse.up();
    const movedBy = await page.evaluate(
      () => globe.MemoryLayer.GetFeatureByName('A', true).Item(0).Geometry.X - 10,
    );
    assert.ok(movedBy > 0.1, `moved by ${movedBy}`);
    assert.equal(await page.evaluate(() => globe.CameraState.Longitude), 10);

    await page.keyboard.down('Control');
    await page.mouse.click(...b);
    await page.keyboard.up('Control');
    await page.keyboard.press('Delete');
    assert.equal(await names(page), '0:0');
    // One key press is one edit, and so is one drag.
    await page.evaluate(() => globe.UnDoEdit());
    assert.equal(await names(page), '2:0');
    await page.evaluate(() => globe.UnDoEdit());
    assert.equal(
      await page.evaluate(() => globe.MemoryLayer.GetFeatureByName('A', true).Item(0).Geometry.X),
      10,
    );
    await page.evaluate(() => globe.ReDoEdit());
    assert.ok(
      (await page.evaluate(() => globe.MemoryLayer.GetFeatureByName('A', true).Item(0).Geometry.X)) > 10.1,
    );
  },
);

pageTest('a listener that removes what it is told of, or detaches, harms nothing', async (page) => {
  const [a] = await setUp(page);
  await page.evaluate(() => {
    plugin.addEventListener('FireFeatureSelected', () => globe.MemoryLayer.RemoveAllFeature());
    plugin.addEventListener('FireFeatureMouseClick', () => Orvane.detach(plugin));
  });
  await page.mouse.click(...a);
  await page.mouse.move(a[0] + 5, a[1]);
  await page.evaluate(() => nextFrames(3));
});
