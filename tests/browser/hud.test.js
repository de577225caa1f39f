// The head-up display under a real mouse.

import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

pageTest('pressing a button tells the page which button it was', async (page) => {
  await page.evaluate(() => {
    const button = plugin.CreateHudButton();
    button.Name = 'go';
    button.Text = 'Go';
    button.SetControlOffset(20, 30);
    globe.AddHudControl(button);
    window.pressed = Promise.all([nextEvent('FireHudControlMouseDown'), nextEvent('FireHudControlMouseUp')]);
  });
  await page.mouse.click(40, 44);
  const seen = await page.evaluate(async () =>
    (await pressed).map(([control]) => [Object.prototype.toString.call(control), control.Name]),
  );
  assert.deepEqual(seen, [
    ['[object KyAHudButtonAPI]', 'go'],
    ['[object KyAHudButtonAPI]', 'go'],
  ]);
});
