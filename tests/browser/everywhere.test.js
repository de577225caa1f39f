// The script of old JavaScript that QtWebKit and Wine's JScript run too, unchanged.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pageTest } from './harness.js';

const expected = readFileSync('tests/everywhere/expected.txt', 'utf8').trim().split('\n');

pageTest('the script of old JavaScript reports what it reports in the other browsers', async (page) => {
  await page.evaluate(() => {
    window.lines = [];
    window.report = (line) => lines.push(String(line));
    report.done = () => (report.finished = true);
  });
  await page.addScriptTag({ url: 'object_model.js' });
  await page.waitForFunction(() => report.finished);
  assert.deepEqual(await page.evaluate(() => lines), expected);
});
