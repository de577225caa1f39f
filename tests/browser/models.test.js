import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

pageTest(
  'models and actors are fetched, stand at their places in one call, and outlive the context',
  async (page) => {
    const { pixels, calls } = await page.evaluate(async () => {
      const METRE = 1 / 111_319;
      const callsInFrame = async () => {
        drawCalls = 0;
        await nextFrames(3);
        return drawCalls;
      };
      globe.CameraState = view(0, 0, 150);
      const before = await callsInFrame();

      const plate = Object.assign(create('GeoModel'), { FilePath: 'plate.gltf' });
      plate.Style.UsingLight = false;
      const Route = create('Route');
      Route.Add2(-40 * METRE, 0, 0);
      Route.Add2(-40 * METRE, -1, 0);
      show(Object.assign(create('GeoDynamicRoute'), { Route, ActorGeometry: plate }));
      for (let i = 0; i < 1000; i++) show(Object.assign(plate, { OffsetMetersY: 15 * i }));
      const pixels = [5, 15, -35].map((east) => pixelOf(east * METRE, -5 * METRE, 1));
      return { pixels, calls: (await callsInFrame()) - before };
    });
    const [magenta, yellow] = [
      [255, 0, 255, 255],
      [255, 255, 0, 255],
    ];
    assert.equal(calls, 1);
    assert.deepEqual(await coloursAt(page, pixels), [magenta, yellow, magenta]);
    await page.evaluate(() => loseAndRestoreContext(() => {}));
    assert.deepEqual(await coloursAt(page, pixels), [magenta, yellow, magenta]);
  },
);
