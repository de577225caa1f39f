// Lines, pipes and arrows in a browser's own GL.

import assert from 'node:assert/strict';
import { coloursAt, pageTest } from './harness.js';

pageTest('a line, a pipe and arrows appear where SceneToScreen puts them', async (page) => {
  const pixels = await page.evaluate(() => {
    const make = (kind, settings) => Object.assign(create(kind), settings);
    const red = create('ColorRGBA', 255, 0, 0, 255);
    const ArrowStyle = make('ArrowStyle', {
      ArrowColor: red,
      ArrowShape: 2,
      BodyLen: 400,
      HeadLen: 1,
      ArrowGap: 0,
    });
    const styles = [
      make('SimpleLineStyle3D', { LineColor: red, LineWidth: 6 }),
      make('PipeLineStyle3D', { LineColor: red, Radius: 8 }),
      make('PipeLineStyle3D', { Radius: 8, ArrowVisible: true, ArrowStyle }),
    ];
    globe.CameraState = view(0, 0, 600, 45);
    return styles.flatMap((Style, i) => {
      const y = (i - 1) * 0.001;
      const ends = [-0.001, 0.002].map((x) => [x, y, 40]);
      show(Object.assign(shape('GeoPolyline3D', ends), { Style, AltitudeMode: 1 }));
      return [pixelOf(0, y, 40), pixelOf(0, y, 0)];
    });
  });
  const red = (await coloursAt(page, pixels)).map(([red, , blue]) => red > blue + 100);
  assert.deepEqual(red, [true, false, true, false, true, false]);
});
