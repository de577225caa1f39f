import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { launchBrowser } from '../../tools/browser.js';
import { serve } from '../../tools/server.js';

const browser = await launchBrowser();
const site = await serve(['tests/browser/site', 'tests/everywhere']);
after(async () => {
  site.close();
  await browser.close();
});

// A test in a page of its own, which fails on any error or complaint that it does not take out of `complaints`.
// Unless `attached` is false, the first element is attached as `plugin`.
export function pageTest(name, body, { attached = true, url = site.url, ...pageOptions } = {}) {
  test(name, { timeout: 180_000 }, async () => {
    const page = await browser.newPage({ viewport: { width: 700, height: 400 }, ...pageOptions });
    const complaints = [];
    page.on('pageerror', (error) => complaints.push(error.message));
    page.on(
      'console',
      (message) => /^Orvane|GL_INVALID|INVALID_/.test(message.text()) && complaints.push(message.text()),
    );
    try {
      await page.goto(url);
      if (attached) await page.evaluate(() => start());
      await body(page, complaints);
      assert.deepEqual(complaints, []);
    } finally {
      await page.close();
    }
  });
}

// What the person sees at those pixels of the page, each as [red, green, blue, alpha].
export async function coloursAt(page, pixels) {
  await page.evaluate(() => nextFrames(2));
  const png = [...(await page.screenshot())];
  return page.evaluate(([png, pixels]) => coloursIn(png, pixels), [png, pixels]);
}

export function groundKind([red, green, blue]) {
  if (Math.max(red, green, blue) < 30) return 'space';
  if (Math.min(red, green, blue) > 205) return 'ice';
  if (blue > green) return 'sea';
  return red > green ? 'desert' : 'forest';
}

export async function groundAt(page, pixels) {
  return (await coloursAt(page, pixels)).map(groundKind);
}
