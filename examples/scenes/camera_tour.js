const [LON, LAT] = [8.54, 47.37];
const METRES_A_DEGREE = 111_320;
const FPS = 30;
const SECONDS = 20;

export default function (plugin, page) {
  const globe = plugin.Globe;
  const create = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const show = (Geometry) =>
    globe.MemoryLayer.AddFeature(create('Feature', { Geometry }));

  // So many metres east and north of the crossing.
  const place = (east, north) => [
    LON +
      east / METRES_A_DEGREE / Math.cos((LAT * Math.PI) / 180),
    LAT + north / METRES_A_DEGREE,
    0,
  ];
  const color = (R, G, B) =>
    create('ColorRGBA', { R, G, B, A: 255 });
  const fill = (red, green, blue) =>
    create('SimplePolygonStyle3D', {
      FillColor: color(red, green, blue),
      OutlineVisible: false,
    });

  function block(east, north, width, depth, style, height) {
    const ring = create('Point3ds');
    for (const [x, y] of [
      [0, 0],
      [width, 0],
      [width, depth],
      [0, depth],
    ])
      ring.Add(...place(east + x, north + y));
    const shape = create('GeoPolygon3D', { Style: style });
    shape.AddPart(ring);
    if (height !== undefined)
      shape.ExtrudeStyle = create('ExtrudeStyle', {
        ExtrudeValue: height,
      });
    return show(shape);
  }

  // A street from west to east, houses along it, and a lot where
  // a tower goes up.
  block(-400, -200, 800, 400, fill(118, 150, 92));
  block(-300, -6, 600, 12, fill(84, 88, 96));
  const walls = fill(214, 204, 186);
  for (let east = -280; east < 280; east += 40) {
    if (Math.abs(east - 40) < 30) continue;
    block(east, 14, 26, 22, walls, 12 + ((east * 7) % 11));
    block(east + 8, -36, 24, 20, walls, 10 + ((east * 3) % 9));
  }
  block(20, 14, 44, 44, fill(196, 192, 184));
  const tower = block(26, 20, 32, 32, fill(150, 190, 220), 0);

  const van = create('GeoModel', { FilePath: 'models/van.glb' });
  van.SetPosition1(...place(-250, -3));
  van.SetScale(1.5);
  const vanFeature = show(van);

  const tour = globe.AnimationPages.AddAnimationPage('Tour');
  Object.assign(tour, {
    FPS,
    FrameCount: FPS * SECONDS,
    RepeatCount: 0,
  });

  function timeLine(object, ...keyFrames) {
    const line = tour.AddObjTimeLine(
      plugin.CreateAniObjTimeLine(),
    );
    line.AniObject = object;
    for (const [second, effect] of keyFrames) {
      const frame = create('AniKeyFrame', {
        Frame: second * FPS,
      });
      frame.AddEffect(effect);
      line.AddKeyFrame(frame);
    }
  }

  // The van drives the street at 25 m a second.
  const Route = create('Route', { Speed: 25 });
  for (const east of [-250, 250]) Route.Add2(...place(east, -3));
  timeLine(create('AniFeature', { Feature: vanFeature }), [
    0,
    create('AniEffectRoute', {
      Route,
      FrameCount: FPS * SECONDS,
    }),
  ]);

  // The tower grows to 90 m, from its foot up.
  const grow = create('AniEffectExtrudeStyleChange', {
    FrameCount: FPS * 6,
    Smooth: true,
  });
  grow.StartExtrudeStyle.ExtrudeValue = 0;
  grow.EndExtrudeStyle.ExtrudeValue = 90;
  timeLine(create('AniFeature', { Feature: tower }), [5, grow]);

  // The camera follows the van, rises to see the tower grow, and
  // comes down at the end of the street.
  const view = (east, north, Distance, Tilt, Heading) => {
    const [Longitude, Latitude] = place(east, north);
    return create('CameraState', {
      Longitude,
      Latitude,
      Distance,
      Tilt,
      Heading,
    });
  };
  const flight = (from, to, seconds) =>
    create('AniEffectCameraStateChange', {
      StartState: from,
      EndState: to,
      FrameCount: FPS * seconds,
      Smooth: true,
      IsZoomOutAltUsed: true,
      IsAutoCalcZoomOutAlt: true,
    });
  const start = view(-240, -3, 120, 70, 75);
  const aboveTower = view(40, 30, 420, 62, 20);
  const end = view(250, -3, 180, 78, 265);
  globe.JumpToCameraState(start);
  timeLine(
    create('AniCamera'),
    [0, flight(start, aboveTower, 5)],
    [14, flight(aboveTower, end, 5)],
  );

  tour.Play();
  page.button('Pause', () => tour.Pause());
  page.button('Play', () => tour.Play());
  page.button('From the start', () => tour.RePlay());
}
