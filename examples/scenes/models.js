export default function (plugin, page) {
  const globe = plugin.Globe;
  const create = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const show = (Geometry) =>
    globe.MemoryLayer.AddFeature(create('Feature', { Geometry }))
      .Geometry;

  // So many metres inland from the shore of the lake.
  function place(degrees, inland) {
    const angle = (degrees * Math.PI) / 180;
    const metres = 95 + 9 * Math.sin(3 * angle) + inland;
    const east = (1.3 * metres * Math.sin(angle)) / 70_000;
    const north = (metres * Math.cos(angle)) / 111_000;
    return [10 + east, 51 + north, 0];
  }

  function model(name, at, RotateZ = 0, size = 1) {
    const FilePath = `models/${name}.glb`;
    const geometry = create('GeoModel', { FilePath, RotateZ });
    geometry.SetPosition1(...at);
    geometry.SetScale(size);
    return geometry;
  }

  function fill(geometry, inland) {
    const ring = create('Point3ds');
    for (let a = 0; a < 360; a += 4)
      ring.Add(...place(a, inland));
    geometry.AddPart(ring);
    return show(geometry);
  }

  function color(red, green, blue) {
    return create('ColorRGBA', { R: red, G: green, B: blue });
  }

  const Style = create('SimplePolygonStyle3D', {
    FillColor: color(224, 207, 159),
    OutlineVisible: false,
  });
  fill(create('GeoPolygon3D', { Style }), 7);
  fill(create('GeoWater'), 0);

  show(model('lighthouse', [10, 51, 0]));
  show(model('pier', place(-22, -11), 22));
  const paints = [
    color(255, 255, 255),
    color(255, 226, 168),
    color(255, 201, 189),
  ];
  for (let i = 0; i < 22; i++) {
    const a = i * 5.5 - 55;
    const at = place(a, 18 + (i % 2) * 17);
    const house = show(model('house', at, -a, 1.2));
    house.Style.EntityColor = paints[i % 3];
  }
  for (let i = 0; i < 700; i++) {
    const a = ((i * 137.5) % 360) - 60;
    const at = place(a, (a < 65 ? 50 : 14) + i ** 2 / 2500);
    show(model(i % 3 ? 'fir' : 'oak', at, i, 0.8 + (i % 7) / 12));
  }

  const Route = create('Route', { CircleRoute: true, Speed: 9 });
  for (let a = 140; a < 500; a += 5) Route.Add2(...place(a, -42));
  const ActorGeometry = model('boat', [0, 0, 0], 0, 1.4);
  const voyage = show(
    create('GeoDynamicRoute', { Route, ActorGeometry }),
  );
  voyage.Play();
  page.button('Drop anchor', () => voyage.Stop());
  page.button('Sail on', () => voyage.Play());

  const view = { Distance: 235, Tilt: 73, Heading: 8 };
  globe.JumpToCameraState(
    create('CameraState', {
      Longitude: 10,
      Latitude: 51,
      ...view,
    }),
  );
}
