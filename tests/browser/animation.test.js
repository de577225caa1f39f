import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

pageTest('a page plays for its stated time, drawing all the while, and then draws nothing', async (page) => {
  const played = await page.evaluate(async () => {
    await nextFrames(30); // the scene settles
    const tour = globe.AnimationPages.AddAnimationPage('tour');
    Object.assign(tour, { FrameCount: 60, FPS: 30 }); // 2 seconds
    const hold = Object.assign(plugin.CreateAniBreakPoint(), { Frame: 30, Duration: 1 });
    tour.AddBreakPoint(hold); // and 1 more
    const started = performance.now();
    const drawnBefore = drawCalls;
    tour.Play();
    const seen = [];
    while (tour.Playing && performance.now() - started < 10_000) {
      await nextFrames(1);
      seen.push(tour.CurFrame);
    }
    const seconds = (performance.now() - started) / 1000;
    const drawnWhilePlaying = drawCalls - drawnBefore;
    await nextFrames(5); // the last frame is drawn
    const drawnAtEnd = drawCalls;
    await nextFrames(30);
    return { seconds, seen, drawnWhilePlaying, drawnAfter: drawCalls - drawnAtEnd, last: tour.CurFrame };
  });
  assert.ok(played.seconds >= 2.9 && played.seconds < 6, `played for ${played.seconds} s`);
  assert.equal(played.last, 59);
  assert.ok(played.seen.includes(30), 'held at the break point');
  assert.deepEqual(
    played.seen,
    [...played.seen].sort((a, b) => a - b),
    'its frames only go forward',
  );
  assert.ok(played.drawnWhilePlaying > 0);
  assert.equal(played.drawnAfter, 0);
});
