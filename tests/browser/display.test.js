import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

// The earth before a white background, with the air hidden: where its edge crosses a pixel, only an antialiased
// picture has colours between the two.
pageTest('antialiasing smooths the edge of the earth, also after the context was lost', async (page) => {
  const rows = Array.from({ length: 30 }, (_, row) =>
    Array.from({ length: 400 }, (_, x) => [x, 60 + 6 * row]),
  );
  const blends = async () => {
    const colours = await coloursAt(page, rows.flat());
    return colours.filter(
      ([red, green, blue]) => Math.min(red, green, blue) > 50 && Math.min(red, green, blue) < 215,
    ).length;
  };
  await page.evaluate(() => {
    globe.CameraState = view(-150, 0, 2e7);
    globe.Atmosphere.Visible = false;
    globe.ControlPanelVisible = false;
    globe.UserBackgroundColor = create('ColorRGBA', 255, 255, 255, 255);
    globe.UserBackgroundColorValid = true;
  });
  const sharp = await blends();
  await page.evaluate(() => (globe.Antialiasing = true));
  const smooth = await blends();
  assert.ok(smooth >= sharp + 20, `${sharp} blends without antialiasing, ${smooth} with`);
  await page.evaluate(() => loseAndRestoreContext(() => {}));
  assert.equal(await blends(), smooth);
  const [corner, middle] = await coloursAt(page, [
    [5, 5],
    [200, 150],
  ]);
  assert.deepEqual(corner, [255, 255, 255, 255]);
  assert.ok(middle[2] > middle[0], `the Pacific is ${middle}`);
});

pageTest('the sky box, the sun and the plain air are drawn', async (page) => {
  const sky = async (settings) => {
    await page.evaluate((settings) => {
      globe.CameraState = view(10, 48, 100, 88);
      Object.assign(globe, settings.globe);
      Object.assign(globe.Atmosphere, settings.air);
    }, settings);
    return (await coloursAt(page, [[100, 10]]))[0];
  };
  const scattered = await sky({ globe: {}, air: {} });
  const boxed = await sky({ globe: { SkyVisible: true, SunVisible: true }, air: {} });
  const plain = await sky({ globe: { SkyVisible: false }, air: { ShaderUsing: false } });
  const none = await sky({ globe: {}, air: { Visible: false } });
  for (const colour of [scattered, boxed, plain])
    assert.ok(colour[2] > 150 && colour[2] > colour[0] + 40, `${colour}`);
  assert.notDeepEqual(boxed, scattered);
  assert.notDeepEqual(plain, scattered);
  assert.ok(none[2] < 60, `${none}`);
});
