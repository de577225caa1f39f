import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

const PLACES = [
  [100, 200],
  [220, 230],
  [180, 110],
];

pageTest('a distance measured with the mouse reaches the page', async (page) => {
  await page.evaluate(() => {
    globe.CameraState = view(10, 20, 100_000);
    globe.Action = 3;
  });
  await page.mouse.click(...PLACES[0]);
  await page.mouse.click(...PLACES[1]);
  await page.mouse.move(...PLACES[2]);
  const live = await page.evaluate(() => globe.RulerDistance.GetTotalLength(0));
  await page.mouse.dblclick(...PLACES[2]);
  await page.mouse.move(...PLACES[0]);

  const seen = await page.evaluate((places) => {
    const ruler = globe.RulerDistance;
    const ground = places.map(([x, y]) => globe.ScreenToScene(create('Point2d', x, y)));
    return {
      total: ruler.GetTotalLength(0),
      last: ruler.GetCurLength(0),
      // Short ways on a sphere of the equator's radius, a little longer than on the ellipsoid here.
      spherical: ground.slice(1).map((to, i) => {
        const from = ground[i];
        const radians = Math.PI / 180;
        const a =
          Math.sin(((to.Y - from.Y) * radians) / 2) ** 2 +
          Math.cos(from.Y * radians) *
            Math.cos(to.Y * radians) *
            Math.sin(((to.X - from.X) * radians) / 2) ** 2;
        return 2 * 6378137 * Math.asin(Math.sqrt(a));
      }),
    };
  }, PLACES);

  const sphere = seen.spherical[0] + seen.spherical[1];
  assert.ok(Math.abs(seen.total / sphere - 1) < 0.01, `${seen.total} against ${sphere}`);
  assert.ok(Math.abs(seen.last / seen.spherical[1] - 1) < 0.01);
  // It followed the pointer to the last place, and stayed there.
  assert.ok(Math.abs(live - seen.total) < 1e-6 * seen.total);
  await page.evaluate(() => globe.ClearMeasure());
  assert.equal(await page.evaluate(() => globe.RulerDistance.GetTotalLength(0)), 0);
});
