import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

pageTest(
  'a dot, a pin, an icon, a text and a label are at their places, also after a lost context',
  async (page) => {
    const pixels = await page.evaluate(async () => {
      const canvas = new OffscreenCanvas(16, 16);
      Object.assign(canvas.getContext('2d'), { fillStyle: '#f0f' }).fillRect(0, 0, 16, 16);
      Orvane.files.write('/orvane/Temp/icon.png', await (await canvas.convertToBlob()).arrayBuffer());

      const make = (kind, settings) => Object.assign(create(kind), settings);
      const magenta = create('ColorRGBA', 255, 0, 255, 255);
      const TextStyle = make('TextStyle', { ForeColor: magenta, Alignment: 4, FontSize: 20 });
      const features = [
        make('SimplePointStyle3D', { PointColor: magenta }),
        make('IconPointStyle3D', { IconColor: magenta, IconScale: 2 }),
        make('IconPointStyle3D', { IconPath: '/orvane/Temp/icon.png' }),
        make('MarkerStyle3D', { IconVisible: false, TextStyle }),
        null,
      ].map((Style, i) => show(make('GeoMarker', { X: i / 10, Y: 0, Text: '■', Style })));
      const Style = make('LabelStyle', { TextStyle, TractionLineEndPos: create('Point2d') });
      features[4].Label = make('Label', { Text: '■', Style });

      globe.CameraState = view(0.25, 0, 100_000, 30);
      return features.map(({ Geometry }) => pixelOf(Geometry.X, 0));
    });
    const expected = pixels.map(() => [255, 0, 255, 255]);
    assert.deepEqual(await coloursAt(page, pixels), expected);
    await page.evaluate(() => loseAndRestoreContext());
    assert.deepEqual(await coloursAt(page, pixels), expected);
  },
  { deviceScaleFactor: 2 },
);
