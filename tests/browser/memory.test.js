import assert from 'node:assert/strict';
import { groundAt, pageTest } from './harness.js';

async function measure(page) {
  // The first collection finds the garbage, its finalizers then run, and the second clears up after them.
  for (let i = 0; i < 2; i++) {
    await page.requestGC();
    await page.evaluate(() => nextFrames(3));
  }
  const { usedSize } = await (await page.context().newCDPSession(page)).send('Runtime.getHeapUsage');
  return { script: usedSize, module: await page.evaluate(() => moduleBytes()) };
}

// The first round may grow the heaps. The others must fit in what it left.
async function assertLevel(page, rounds, round) {
  await page.evaluate(round);
  const before = await measure(page);
  let after;
  for (let i = 0; i < rounds; i++) {
    await page.evaluate(round);
    after = await measure(page);
  }
  assert.equal(after.module, before.module);
  assert.ok(
    after.script - before.script < 500_000,
    `the script heap grew by ${after.script - before.script}`,
  );
}

pageTest('fifty attach and detach cycles leave memory level', (page) =>
  assertLevel(page, 5, async () => {
    for (let i = 0; i < 10; i++) {
      Orvane.detach(plugin);
      await start();
      window.kept = [...(window.kept ?? []), Object.assign(create('IntArray'), { Count: 100_000 })];
    }
  }),
);

pageTest('a million dropped wrappers leave memory level', (page) =>
  assertLevel(page, 10, () => {
    for (let i = 0; i < 100_000; i++) {
      const point = create('Point3d');
      point.self = point;
    }
  }),
);

pageTest('running out of memory is a script error, and the module lives on', async (page) => {
  const seen = await page.evaluate(() => {
    const lists = [];
    const failure = messageOf(() => {
      for (;;) lists[lists.push(create('IntArray')) - 1].Count = 2 ** 24;
    });
    return [failure, lists.at(-1).Count, messageOf(() => (plugin.testString = 'x'.repeat(2 ** 27)))];
  });
  assert.deepEqual(seen, ['Out of memory', 0, 'Out of memory']);

  await measure(page);
  await page.evaluate(() => (create('IntArray').Count = 2 ** 24));
  await page.evaluate(() => (globe.CameraState = view(22, 22, 1e6)));
  assert.deepEqual(await groundAt(page, [[200, 150]]), ['desert']);
});
