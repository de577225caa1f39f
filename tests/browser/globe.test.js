// The picture, and real mouse and keyboard input.

import assert from 'node:assert/strict';
import { groundAt, pageTest } from './harness.js';

const SAHARA = [22, 22];
const CONGO = [22, 0];
const ATLANTIC = [-22, 22];
const GREENLAND = [-40, 74];

const pixelsOf = (page, places) =>
  page.evaluate((places) => places.map((place) => pixelOf(...place)), places);
const camera = (page, field) => page.evaluate((field) => globe.CameraState[field], field);
const atRest = (page) => page.waitForFunction(() => !globe.IsCameraChanged());

pageTest('the earth is the right way round', async (page) => {
  await page.evaluate(() => (globe.CameraState = view(0, 35, 1.2e7)));
  const [sahara, congo, atlantic, greenland] = await pixelsOf(page, [SAHARA, CONGO, ATLANTIC, GREENLAND]);
  assert.ok(atlantic[0] < sahara[0] && greenland[1] < sahara[1] && sahara[1] < congo[1]);
  const seen = await groundAt(page, [sahara, congo, atlantic, greenland]);
  assert.deepEqual(seen, ['desert', 'forest', 'sea', 'ice']);
});

pageTest('dragged ground stays under the pointer, also outside the element', async (page) => {
  await page.evaluate(() => (globe.CameraState = view(22, 22, 2e6)));
  await page.mouse.move(200, 150);
  await page.mouse.down();
  for (const pixel of [
    [120, 220],
    [450, 340],
  ]) {
    await page.mouse.move(...pixel, { steps: 3 });
    assert.deepEqual(await pixelsOf(page, [SAHARA]), [pixel]);
  }
  await page.mouse.up();
  await page.mouse.move(100, 100);
  assert.deepEqual(await pixelsOf(page, [SAHARA]), [[450, 340]]);
});

pageTest('the wheel zooms, the right button tilts and the arrow keys pan', async (page) => {
  await page.evaluate(() => {
    globe.CameraState = view(22, 22, 2e6);
    window.wheel = nextEvent('FireSceneMouseWheel');
  });
  await page.mouse.move(200, 150);
  await page.mouse.wheel(0, -120);
  assert.deepEqual(await page.evaluate(() => wheel), [1, 0, 120, 200, 150]);
  await page.waitForFunction(() => globe.CameraState.Distance < 1.5e6);

  await page.mouse.down({ button: 'right' });
  await page.mouse.move(200, 50);
  await page.mouse.up({ button: 'right' });
  assert.equal(Math.round(await camera(page, 'Tilt')), 30);

  await page.keyboard.down('ArrowRight');
  await page.waitForFunction(() => globe.CameraState.Longitude > 24);
  await page.evaluate(() => document.activeElement.blur()); // no key-up will come
  await atRest(page);
});

pageTest('a double click reaches the page, and the control panel works', async (page) => {
  await page.evaluate(() => {
    globe.CameraState = view(22, 22, 2e6, 0, 90);
    window.click = nextEvent('FireSceneMouseDbClick');
  });
  await page.keyboard.down('Shift');
  await page.mouse.dblclick(30, 40);
  await page.keyboard.up('Shift');
  assert.deepEqual(await page.evaluate(() => click), [1, 1, 30, 40]);

  await page.mouse.click(311, 56);
  assert.equal(await page.evaluate(() => plugin.querySelector('canvas').style.cursor), 'pointer');
  await page.waitForFunction(() => globe.CameraState.Heading === 0);
});

pageTest('a flight arrives, and then a still scene makes no draw call', async (page) => {
  const outcome = await page.evaluate(() => {
    globe.FlyToPosition2(create('Point3d', -62, -4, 0), 0, 0, 0, 5e5, 42);
    return nextEvent('FireFlyOver');
  });
  assert.deepEqual(outcome, [42, 0]);
  assert.deepEqual(await groundAt(page, [[200, 150]]), ['forest']);

  const [before, after] = await page.evaluate(async () => [
    drawCalls,
    await nextFrames(30).then(() => drawCalls),
  ]);
  assert.ok(before > 0);
  assert.equal(after, before);
});

pageTest(
  "the canvas follows the element's size and the screen's pixel ratio",
  async (page) => {
    const measure = () =>
      page.evaluate(async () => {
        await nextFrames(2);
        const { width, height } = plugin.querySelector('canvas');
        return [width, height, ...pixelOf(22, 22)];
      });
    await page.evaluate(() => (globe.CameraState = view(22, 22, 2e6)));
    assert.deepEqual(await measure(), [800, 600, 200, 150]);

    await page.evaluate(() => (plugin.hidden = second.hidden = true));
    assert.deepEqual((await measure()).slice(0, 2), [0, 0]);
    await page.evaluate(() => Object.assign(plugin, { hidden: false, width: 480, height: 200 }));
    assert.deepEqual(await measure(), [960, 400, 240, 100]);
    assert.deepEqual(await groundAt(page, [[240, 100]]), ['desert']);
  },
  { deviceScaleFactor: 2 },
);

pageTest('two elements work side by side, and one goes on without the other', async (page) => {
  const centres = [
    [200, 150],
    [504, 150],
  ];
  await page.evaluate(async () => {
    await Orvane.attach(second);
    globe.CameraState = view(22, 22, 1e6);
    second.Globe.CameraState = view(-30, 22, 1e6);
  });
  assert.deepEqual(await groundAt(page, centres), ['desert', 'sea']);

  await page.evaluate(() => {
    Orvane.detach(second);
    globe.CameraState = view(22, 0, 1e6);
  });
  assert.deepEqual(await groundAt(page, centres.slice(0, 1)), ['forest']);
});

pageTest('the picture returns after a lost context', async (page) => {
  await page.evaluate(() => loseAndRestoreContext(() => (globe.CameraState = view(22, 22, 1e6))));
  assert.deepEqual(await groundAt(page, [[200, 150]]), ['desert']);
});
