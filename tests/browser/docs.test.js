// Everything that a newcomer is shown must run: the examples, and the scripts in the guide.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after } from 'node:test';
import { SCENES } from '../../examples/scenes.js';
import { PROJECT, serve } from '../../tools/server.js';
import { pageTest } from './harness.js';

const gallery = await serve(['examples', 'build/examples']);
after(() => gallery.close());

pageTest(
  'every example starts, and its buttons work',
  async (page) => {
    for (const { id, title } of SCENES) {
      await page.getByRole('link', { name: title, exact: true }).click();
      await page.waitForSelector(`body[data-running="${id}"]`);
      for (const button of await page.getByRole('button').all()) await button.dispatchEvent('click');
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
    }
  },
  { url: gallery.url, attached: false, viewport: { width: 900, height: 400 } },
);

// In the guide, `expression; // => value` is a promise that the test holds it to.
const CLAIM = /^(\s*)(.+); \/\/ => (.+)$/gm;

pageTest(
  'the scripts in the guide do what they say',
  async (page) => {
    const guide = readFileSync(`${PROJECT}docs/scripting.md`, 'utf8');
    const scripts = [...guide.matchAll(/^```js\n(.*?)^```/gms)].map((match) => match[1]);
    assert.ok(scripts.length > 0);
    for (const script of scripts) {
      const claims = await page.evaluate(`(async () => {
        Orvane.detach(first);
        await start();
        const claims = [];
        ${script.replace(CLAIM, '$1claims.push([$2, $3]);')}
        return claims;
      })()`);
      for (const [actual, claimed] of claims) assert.deepEqual(actual, claimed, script);
    }
  },
  { attached: false },
);
