export default function (plugin) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);

  function color(red, green, blue, alpha = 255) {
    const made = plugin.CreateColorRGBA();
    made.SetValue(red, green, blue, alpha);
    return made;
  }

  // Each part is longitude, latitude, longitude, latitude...
  function shape(kind, ...parts) {
    const geometry = make(kind);
    for (const part of parts) {
      const points = plugin.CreatePoint3ds();
      for (let i = 0; i < part.length; i += 2)
        points.Add(part[i], part[i + 1], 0);
      geometry.AddPart(points);
    }
    return geometry;
  }
  const line = (...part) => shape('GeoPolyline3D', part);

  function show(Geometry, kind, settings) {
    Geometry.Style = make(`Simple${kind}Style3D`, settings);
    globe.MemoryLayer.AddFeature(make('Feature', { Geometry }));
  }

  // Solid, dashes, dots, and dashes with one dot and with two.
  for (let LineType = 0; LineType < 5; LineType++) {
    const y = 33 - 3 * LineType;
    show(line(-58, y, -48, y + 2, -40, y - 1, -30, y), 'Line', {
      LineColor: color(
        255,
        230 - 35 * LineType,
        90 + 25 * LineType,
      ),
      LineWidth: 3,
      LineType,
    });
  }

  // Two places are joined along the great circle.
  const ArrowStyle = make('ArrowStyle');
  ArrowStyle.Play();
  show(line(-73.8, 40.6, 2.5, 49), 'Line', {
    LineColor: color(90, 210, 255),
    VertexVisible: true,
    ArrowVisible: true,
    ArrowStyle,
  });

  const voyage = line(
    -9.4,
    38.7,
    -16.9,
    32.6,
    -18,
    28,
    -25,
    17,
    -24,
    9,
  );
  const waters = voyage.CreateBuffer(
    250_000,
    true,
    10,
    true,
    false,
  );
  show(waters, 'Polygon', { FillColor: color(90, 255, 190, 80) });
  show(voyage, 'Line', {
    LineColor: color(255, 255, 255),
    VertexVisible: true,
  });

  const outer = [-45, 39, -30, 37, -20, 42, -24, 48, -40, 47];
  const hole = [-36, 41, -28, 41.5, -32, 45];
  show(shape('GeoPolygon3D', outer, hole), 'Polygon', {
    FillColor: color(255, 120, 70, 150),
  });

  globe.CameraState = make('CameraState', {
    Longitude: -35,
    Latitude: 33,
    Distance: 7_500_000,
  });
}
