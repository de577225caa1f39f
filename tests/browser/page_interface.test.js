// Orvane.attach and detach, script objects, listeners and files.

import assert from 'node:assert/strict';
import { pageTest } from './harness.js';

pageTest("the element answers the root's names, and its own DOM members win", async (page) => {
  const seen = await page.evaluate(async () => [
    plugin === first && (await Orvane.attach(first)) === first,
    plugin.version,
    plugin.getAttribute('width'),
    plugin.NoSuchName,
    messageOf(() => plugin.FireLoadCursor()),
    messageOf(() => plugin.echo(...Array(40).keys())),
  ]);
  assert.deepEqual(seen, [
    true,
    '1.0.0.0',
    '400',
    undefined,
    'Error: Argument 1is not optional.',
    'Too many arguments, expected 1.',
  ]);
});

pageTest('every kind of value comes back from echo as it went in', async (page) => {
  const changed = await page.evaluate(() => {
    const values = [
      undefined,
      null,
      true,
      -0,
      NaN,
      2 ** 53,
      '',
      '\ufeffZürich 水 🌍\0!',
      7n,
      Symbol(),
      {},
      alert,
    ];
    values.push(new Uint8Array(2), create('Point2d'), plugin);
    return values.filter((value) => !Object.is(plugin.echo(value), value)).map(String);
  });
  assert.deepEqual(changed, []);
});

pageTest('script objects have attributes, reserved names and methods of their prototype', async (page) => {
  const seen = await page.evaluate(() => {
    'use strict';
    const point = create('Point2d');
    Object.assign(point, { note: 'a', width: 5, value: 1 });
    point.setAttribute('owner', point);
    const { SetValue } = point;
    SetValue.call(point, '3', 4);
    const { CreatePoint2d } = plugin;
    return [
      point.getAttribute('note'),
      point.owner === point,
      point.width,
      `${point}`,
      point.X,
      messageOf(() => (point.X = {})),
      messageOf(() => SetValue(1, 2)),
      SetValue === create('Point2d').SetValue,
      `${CreatePoint2d()}`,
    ];
  });
  assert.deepEqual(seen, [
    'a',
    true,
    undefined,
    '<JSAPI-Auto Javascript Object>',
    3,
    'Invalid argument conversion from object to double',
    'Illegal invocation',
    true,
    '<JSAPI-Auto Javascript Object>',
  ]);
});

pageTest(
  'listeners hear an event after the call, and one that throws harms nothing',
  async (page, complaints) => {
    const heard = await page.evaluate(async () => {
      const log = [];
      const removed = () => log.push('removed');
      plugin.addEventListener('FireLoadCursor', () => {
        throw new Error('from a listener');
      });
      plugin.addEventListener('onFireLoadCursor', (type) => log.push(`added ${type}`));
      plugin.attachEvent('FireLoadCursor', (type) => log.push(`attached ${type}`));
      plugin.attachEvent('onFireLoadCursor', removed);
      plugin.removeEventListener('FireLoadCursor', removed);
      plugin.addEventListener('FireLoadCursor', { handleEvent: () => log.push('once') }, { once: true });
      plugin.addEventListener('click', () => log.push('clicked'));

      plugin.FireLoadCursor(3);
      plugin.FireLoadCursor(4);
      plugin.click();
      await nextFrames(1);
      return log;
    });
    assert.deepEqual(heard, ['clicked', 'added 3', 'attached 3', 'once', 'added 4', 'attached 4']);
    assert.deepEqual(complaints.splice(0), ['from a listener', 'from a listener']);
  },
);

pageTest('a listener that causes its own event does not keep the page from drawing', async (page) => {
  const frameCame = await page.evaluate(async () => {
    let drawn = false;
    requestAnimationFrame(() => (drawn = true));
    for (let calls = 0; calls < 200_000 && !drawn; calls++) {
      await new Promise((resolve) => {
        plugin.addEventListener('test', resolve, { once: true });
        plugin.testEvent();
      });
    }
    return drawn;
  });
  assert.ok(frameCame);
});

pageTest('after detach its objects throw, and the element can be attached again', async (page) => {
  const seen = await page.evaluate(async () => {
    const point = create('Point3d');
    plugin.addEventListener('test', () => Orvane.detach(plugin));
    plugin.testEvent();
    await nextFrames(1);
    const refusals = [() => point.X, () => plugin.Globe, () => globe.FullExtent()].map(messageOf);
    const children = plugin.children.length;
    await start();
    return [...refusals, messageOf(() => globe.SceneToScreen(point)), children, plugin.version];
  });
  assert.deepEqual(seen, [...Array(4).fill('This object is no longer valid'), 0, '1.0.0.0']);
});

pageTest('detach gives up the WebGL context and stops asking for frames', async (page) => {
  const seen = await page.evaluate(async () => {
    const gl = plugin.querySelector('canvas').getContext('webgl2');
    const request = requestAnimationFrame;
    let requests = 0;
    Orvane.detach(plugin);
    window.requestAnimationFrame = () => requests++;
    for (let i = 0; i < 2; i++) await new Promise(request);
    return [gl.isContextLost(), requests];
  });
  assert.deepEqual(seen, [true, 0]);
});

pageTest(
  'attach says what is missing, and can be tried again',
  async (page) => {
    const failure = () => page.evaluate(() => Orvane.attach(first).catch((error) => error.message));
    for (const file of ['orvane.wasm', 'KyRResource.rrs']) {
      await page.route(`**/${file}`, (route) => route.fulfill({ status: 404 }));
      assert.match(await failure(), new RegExp(`^Orvane cannot load .*/${file} \\(404\\)$`));
      await page.unroute(`**/${file}`);
    }
    await page.evaluate(() => (HTMLCanvasElement.prototype.getContext = () => null));
    assert.match(await failure(), /needs WebGL 2/);
  },
  { attached: false },
);

pageTest('files under /files outlast the page, and others do not', async (page) => {
  const look = () =>
    page.evaluate(() => {
      const { files } = Orvane;
      const read = (path) => files.read(path) && [...files.read(path)];
      return [
        read('/files/maps/a.txt'),
        read('b.bin'),
        read('/orvane/Temp/c'),
        read('maps'),
        files.list('/files'),
      ];
    });
  await page.evaluate(() => {
    Orvane.files.write('maps/a.txt', 'é');
    Orvane.files.write('/files/b.bin', new Uint8Array([9, 0, 255]).subarray(1));
    Orvane.files.write('/orvane/Temp/c', new ArrayBuffer(1));
  });
  assert.deepEqual(await look(), [[195, 169], [0, 255], [0], null, ['b.bin', 'maps']]);
  await page.reload();
  await page.evaluate(() => start());
  assert.deepEqual(await look(), [[195, 169], [0, 255], null, null, ['b.bin', 'maps']]);
  assert.deepEqual(await page.evaluate(() => Orvane.files.list('/orvane')), [
    'Cache',
    'KyRResource.rrs',
    'Resource',
    'Temp',
  ]);
});
