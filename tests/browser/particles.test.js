// Particle effects move while they live, and the scene rests once they have died.

import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

pageTest('particles move, and drawing stops again when they have died', async (page) => {
  const pixels = await page.evaluate(() => {
    globe.CameraState = view(0, 0, 300, 60);
    // A column of red particles, born for three seconds, each rising 60 m in its two seconds of life.
    const emitter = Object.assign(create('PointParticleEmitter'), {
      VelFix: 30,
      VelRnd: 0,
      AngleXYRnd: 0,
      LifeFix: 2,
      LifeRnd: 0,
      EmitPerSec: 40,
      EndEmitTime: 3,
      ColorRndStart: create('ColorRGBA', 255, 0, 0, 255),
    });
    emitter.SetSizeFix1(12, 12);
    emitter.SetSizeRnd1(0, 0);
    const effect = create('GeoParticle');
    effect.AddEmitter(emitter);
    show(effect);
    return [10, 55].map((height) => pixelOf(0, 0, height));
  });
  const frames = (milliseconds) =>
    page.evaluate(
      (milliseconds) =>
        new Promise((resolve) => {
          let count = 0;
          const counted = () => count++;
          plugin.addEventListener('FireBeforeSceneRender', counted);
          setTimeout(() => {
            plugin.removeEventListener('FireBeforeSceneRender', counted);
            resolve(count);
          }, milliseconds);
        }),
      milliseconds,
    );

  const isRed = ([red, green, blue]) => red > Math.max(green, blue) + 60;
  await page.waitForTimeout(500);
  assert.ok((await frames(300)) > 3);
  // The column rises: first only its foot is red, then its top too.
  assert.deepEqual((await coloursAt(page, pixels)).map(isRed), [true, false]);
  await page.waitForTimeout(1200);
  assert.deepEqual((await coloursAt(page, pixels)).map(isRed), [true, true]);
  await page.waitForTimeout(3500);
  assert.equal(await frames(500), 0);
  assert.deepEqual((await coloursAt(page, pixels)).map(isRed), [false, false]);
});

pageTest('the particles of many effects that look alike are drawn in one call', async (page) => {
  const callsOfAFrame = () =>
    page.evaluate(async () => {
      await nextFrames(2);
      const before = drawCalls;
      await nextFrames(1);
      return drawCalls - before;
    });
  await page.evaluate(() => {
    globe.CameraState = view(0, 0, 2000, 0);
    // Something that moves, so that each frame is drawn.
    show(Object.assign(create('GeoFountain'), { Steps: 1, RaysPerStep: 1, DropsPerRay: 1 }));
  });
  const alone = await callsOfAFrame();
  await page.evaluate(() => {
    for (let i = 0; i < 20; i++) {
      const emitter = Object.assign(create('SphereParticleEmitter'), { InitCount: 500, MaxCount: 500 });
      const effect = create('GeoParticle');
      effect.AddEmitter(emitter);
      effect.SetPosition1(i / 10_000, 0, 0);
      show(effect);
    }
  });
  assert.equal(await callsOfAFrame(), alone);
});
