const [LON, LAT] = [1.52, 47.62];
const METRES_A_DEGREE = 111_320;
const ABSOLUTE = 1;
const SEEN_THROUGH = 0.35;

export default function (plugin, page) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const color = (red, green, blue, alpha = 255) => {
    const made = plugin.CreateColorRGBA();
    made.SetValue(red, green, blue, alpha);
    return made;
  };

  // Places are metres east, north and up of the street's middle.
  function points(places) {
    const made = plugin.CreatePoint3ds();
    const shrink = Math.cos((LAT * Math.PI) / 180);
    for (const [east, north, up = 0] of places) {
      made.Add(
        LON + east / METRES_A_DEGREE / shrink,
        LAT + north / METRES_A_DEGREE,
        up,
      );
    }
    return made;
  }
  const box = (west, south, east, north) => [
    [west, south],
    [east, south],
    [east, north],
    [west, north],
  ];
  function show(Geometry) {
    return globe.MemoryLayer.AddFeature(
      make('Feature', { Geometry }),
    ).Geometry;
  }

  // The street lies on the ground, so it fades with it.
  const surfaces = [];
  function pave(corners, rgb, height = 0) {
    const Style = make('SimplePolygonStyle3D', {
      FillColor: color(...rgb),
      OutlineVisible: false,
    });
    const shape = make('GeoPolygon3D', { Style });
    shape.AddPart(points(corners));
    if (height) {
      const roof = make('SimplePolygonStyle3D', {
        FillColor: color(150, 84, 66),
        OutlineVisible: false,
      });
      shape.ExtrudeStyle = make('ExtrudeStyle', {
        ExtrudeValue: height,
        TailStyle: roof,
      });
      return show(shape);
    }
    surfaces.push([show(shape).Style, rgb]);
  }

  pave(box(-90, -9, 90, 9), [196, 190, 178]);
  pave(box(-90, -6, 90, 6), [72, 76, 84]);
  for (let x = -87; x < 90; x += 8)
    pave(box(x, -0.12, x + 4, 0.12), [236, 236, 228]);
  let seed = 11;
  const random = () => (seed = (seed * 16807) % 65521) / 65521;
  for (let x = -80; x < 80; x += 16) {
    for (const side of [-1, 1]) {
      const wall = [
        232 - 40 * random(),
        214 - 40 * random(),
        190 - 30 * random(),
      ];
      // A square across the street from the view, where the
      // houses would stand in its way.
      if (side < 0 && Math.abs(x + 6) < 16)
        pave(box(x, -10, x + 13, -24), [104, 150, 84]);
      else
        pave(
          box(x, side * 12, x + 13, side * 24),
          wall,
          7 + 8 * random(),
        );
    }
  }

  function pipe(rgb, Radius, ...route) {
    const Style = make('PipeLineStyle3D', {
      LineColor: color(...rgb),
      Radius,
      Slice: 20,
    });
    const line = make('GeoPolyline3D', {
      AltitudeMode: ABSOLUTE,
      Style,
    });
    line.AddPart(points(route));
    show(line);
  }

  // A water main meets a branch under the pit; the sewer runs
  // deeper on the other side.
  const WATER = [40, 120, 230];
  pipe(WATER, 0.25, [-90, -2, -1.4], [0, -2, -1.4]);
  pipe(WATER, 0.25, [0, -2, -1.4], [90, -2, -1.4]);
  pipe(WATER, 0.18, [0, -2, -1.4], [0, 10, -1.4], [0, 12, -0.9]);
  pipe([150, 110, 80], 0.45, [-90, 3, -3], [90, 3, -3]);
  for (let x = -74; x < 80; x += 16)
    pipe(
      WATER,
      0.08,
      [x, -2, -1.2],
      [x, -12, -1.2],
      [x, -12.5, -0.9],
    );

  const pit = make('GeoPit', { PitDepth: 2.4 });
  const dug = make('GeoPolygon3D');
  dug.AddPart(points(box(-2.6, -4.4, 2.6, 0.4)));
  pit.PitPolygon = dug;
  globe.AddPit('joint', pit);

  function groundOpacity(opacity) {
    globe.GroundOpaque = opacity;
    for (const [style, rgb] of surfaces)
      style.FillColor = color(...rgb, Math.round(255 * opacity));
  }
  page.button('Solid ground', () => groundOpacity(1));
  page.button('See through the ground', () =>
    groundOpacity(SEEN_THROUGH),
  );
  globe.CameraState = make('CameraState', {
    Longitude: LON,
    Latitude: LAT - 2 / METRES_A_DEGREE,
    Distance: 38,
    Tilt: 56,
    Heading: -24,
  });
}
