// Runs every benchmark of benchmarks.js in a page of its own, and holds each figure to its limit.

import { launchBrowser } from '../tools/browser.js';
import { serve } from '../tools/server.js';
import * as benchmarks from './benchmarks.js';

const site = await serve(['bench', 'build/examples']);
const browser = await launchBrowser();
const rows = [];
for (const name of Object.keys(benchmarks)) {
  const page = await browser.newPage();
  await page.goto(site.url);
  const run = async (name) =>
    (await import('/benchmarks.js'))[name](await Orvane.attach(document.querySelector('object')));
  rows.push(...(await page.evaluate(run, name)));
  await page.close();
}
await browser.close();
site.close();

const rounded = (number) => Number(number?.toPrecision(3));
const missed = rows.filter(({ value, limit }) => value > limit);
console.table(
  rows.map(({ what, value, limit }) => ({
    what,
    value: rounded(value),
    ...(limit && { limit: rounded(limit) }),
  })),
);
console.log(
  missed.length ? `Over the limit: ${missed.map(({ what }) => what).join('; ')}` : 'All within their limits.',
);
process.exitCode = missed.length ? 1 : 0;
