// The status bar under a real mouse.

import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

// The bar's pixels, along the bottom of the first element.
async function bar(page) {
  await page.evaluate(() => nextFrames(2));
  return (await page.screenshot({ clip: { x: 0, y: 276, width: 400, height: 24 } })).toString('base64');
}

pageTest('the status bar follows the pointer with its longitude and latitude', async (page) => {
  await page.evaluate(() => {
    globe.StatusBar.Visible = true;
    const view = plugin.CreateCameraState();
    Object.assign(view, { Longitude: -30, Latitude: 30, Distance: 2e6 });
    globe.JumpToCameraState(view);
  });
  await page.mouse.move(120, 100);
  const first = await bar(page);
  await page.mouse.move(260, 180, { steps: 3 });
  const second = await bar(page);
  assert.notEqual(second, first);
  await page.mouse.move(120, 100, { steps: 3 });
  assert.equal(await bar(page), first);

  // Over the sea the ground is level: without its coordinates, the bar no longer changes with the pointer.
  await page.evaluate(() => [0, 1].forEach((item) => globe.StatusBar.SetTextVisible(item, false)));
  const withoutPlace = await bar(page);
  assert.notEqual(withoutPlace, first);
  await page.mouse.move(260, 180, { steps: 3 });
  assert.equal(await bar(page), withoutPlace);
});
