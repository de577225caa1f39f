const [LON, LAT] = [25.3, 23.6];
const DEGREES_A_METRE = 1 / 111_320;
const ABOVE_GROUND = 2;

export default function (plugin, page) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);

  // The route is in metres east, north and up.
  function lay(rgb, settings, ...route) {
    const points = plugin.CreatePoint3ds();
    for (const [east, north, up] of route) {
      const lon = LON + east * DEGREES_A_METRE * 1.091;
      points.Add(lon, LAT + north * DEGREES_A_METRE, up);
    }
    const LineColor = plugin.CreateColorRGBA();
    LineColor.SetValue(...rgb, 255);
    const Geometry = make('GeoPolyline3D', {
      AltitudeMode: ABOVE_GROUND,
      Style: make('PipeLineStyle3D', { LineColor, ...settings }),
    });
    Geometry.AddPart(points);
    const feature = make('Feature', { Geometry });
    return globe.MemoryLayer.AddFeature(feature).Geometry.Style;
  }

  const STEEL = [120, 128, 138];
  for (const x of [-15, -7, 7, 15]) {
    const [front, back] = [
      [x, -4.6],
      [x, 4.6],
    ];
    lay(
      STEEL,
      { Radius: 0.2 },
      [...front, 0],
      [...front, 3],
      [...back, 3],
      [...back, 0],
    );
  }

  const flows = [
    [[40, 140, 240], 0.8, 2.9],
    [[235, 70, 60], 0.5, 0.7],
    [[250, 195, 40], 0.4, -1.1],
    [[40, 185, 130], 0.6, -3],
  ].map(([rgb, Radius, y], i) => {
    const [z, top, x] = [
      3.2 + Radius,
      10 - i * 0.8,
      26 - i * 2.2,
    ];
    const ArrowStyle = make('ArrowStyle', {
      UsingPixelLen: false,
      BodyLen: 2 * Radius,
      BodyWidth: 0.5 * Radius,
      HeadLen: 1.4 * Radius,
      HeadWidth: 1.4 * Radius,
      ArrowGap: 4,
      Speed: 2,
      IsNegtiveDir: i % 2 === 1,
    });
    ArrowStyle.Play();
    return lay(
      rgb,
      {
        Radius,
        Thickness: 0.1,
        Slice: 24,
        ArrowVisible: true,
        ArrowStyle,
      },
      [-20, y, -2],
      [-20, y, z],
      [-3, y, z],
      [-3, y, top],
      [3, y, top],
      [3, y, z],
      [x, y, z],
      [x, y, 1],
      [x, -13, 1],
    ).ArrowStyle;
  });

  page.button('Flow', () => flows.forEach((flow) => flow.Play()));
  page.button('Stop', () => flows.forEach((flow) => flow.Stop()));
  globe.CameraState = make('CameraState', {
    Longitude: LON + 9 * DEGREES_A_METRE,
    Latitude: LAT,
    Altitude: 2,
    AltitudeMode: ABOVE_GROUND,
    Distance: 54,
    Tilt: 62,
    Heading: -42,
  });
}
