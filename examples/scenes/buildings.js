const [LON, LAT] = [1.5, 47.6];
const METRES_A_DEGREE = 111_320;
const BLOCK = 100; // from street to street

export default function (plugin) {
  const globe = plugin.Globe;

  function style(red, green, blue) {
    const color = plugin.CreateColorRGBA();
    color.SetValue(red, green, blue, 255);
    const made = plugin.CreateSimplePolygonStyle3D();
    made.FillColor = color;
    made.OutlineVisible = false;
    return made;
  }

  // In metres east and north of the town's centre.
  function ring(x, y, radius, sides = 4) {
    const places = plugin.CreatePoint3ds();
    const reach = radius / Math.cos(Math.PI / sides);
    for (let i = 0.5; i < sides; i++) {
      const angle = (2 * Math.PI * i) / sides;
      const east = x + reach * Math.cos(angle);
      const north = y + reach * Math.sin(angle);
      const shrink = Math.cos((LAT * Math.PI) / 180);
      places.Add(
        LON + east / METRES_A_DEGREE / shrink,
        LAT + north / METRES_A_DEGREE,
        0,
      );
    }
    return places;
  }

  function add(rings, fill, height, roof) {
    const shape = plugin.CreateGeoPolygon3D();
    for (const part of rings) shape.AddPart(part);
    shape.Style = fill;
    if (height) {
      shape.ExtrudeStyle = plugin.CreateExtrudeStyle();
      shape.ExtrudeStyle.ExtrudeValue = height;
      shape.ExtrudeStyle.TailStyle = roof;
    }
    const feature = plugin.CreateFeature();
    feature.Geometry = shape;
    globe.MemoryLayer.AddFeature(feature);
  }

  let seed = 7;
  const random = () => (seed = (seed * 16807) % 65521) / 65521;
  const [street, paving] = [
    style(84, 88, 96),
    style(196, 192, 184),
  ];
  const [lawn, glass] = [
    style(112, 160, 92),
    style(150, 190, 220),
  ];
  const tiles = style(200, 112, 84);

  function block(x, y) {
    const away = Math.hypot(x, y);
    add([ring(x, y, 56)], street);
    add([ring(x, y, 44)], paving);
    if (random() < 0.1) return add([ring(x, y, 40)], lawn);
    if (away > 200 + 200 * random()) {
      const court = ring(x, y, 22);
      add([court], lawn);
      return add(
        [ring(x, y, 38), court],
        null,
        12 + 12 * random(),
        tiles,
      );
    }
    for (const dx of [-21, 21]) {
      for (const dy of [-21, 21]) {
        const height = 20 + random() ** 2 * (220 - away / 2);
        const sides = random() < 0.15 ? 24 : 4;
        const plan = ring(
          x + dx,
          y + dy,
          12 + 6 * random(),
          sides,
        );
        add([plan], height > 80 ? glass : null, height);
      }
    }
  }

  for (let x = -900; x <= 900; x += BLOCK) {
    for (let y = -900; y <= 900; y += BLOCK) {
      if (Math.hypot(x, y) < 750 + 200 * random()) block(x, y);
    }
  }

  const view = plugin.CreateCameraState();
  Object.assign(view, { Longitude: LON, Latitude: LAT });
  Object.assign(view, { Distance: 1000, Tilt: 72, Heading: 55 });
  globe.JumpToCameraState(view);
}
