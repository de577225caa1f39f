const [LON, LAT] = [4.835, 45.758];
const METRES_A_DEGREE = 111_320;
const ABOVE_GROUND = 2;
const WATER = [40, 120, 230];
const DRY = [245, 150, 40];

export default function (plugin, page) {
  const globe = plugin.Globe;
  const data = globe.DataManager;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const color = (red, green, blue, alpha = 255) => {
    const made = plugin.CreateColorRGBA();
    made.SetValue(red, green, blue, alpha);
    return made;
  };

  // The network is made from the pipes, in a GeoPackage of its
  // own, and the valves are placed on it.
  const pipes = data.AddFileDataset('water_pipes.geojson');
  const source = data.CreateDataSource(
    `/tmp/water-${Date.now()}.gpkg`,
    '',
    '',
    '',
    '',
    '',
    1,
  );
  const network = data.GeneratePipelineNetwork1(
    source,
    pipes,
    'water',
    0.5,
    0.5,
    'dir',
    '',
    true,
    true,
  );
  const valves = data.AddFileDataset('water_valves.geojson');
  network.GenerateValves1(valves, 1, true, false, 2);

  // Copies of the edges are drawn, with the edges' ids, so a
  // click names the edge.
  const layer = globe.MemoryLayer;
  layer.AddFeatures(network.EdgeDataset.GetAllFeatures());
  const radii = { feed: 1.8, main: 1.6, service: 0.6 };
  const edges = new Map();
  const drawn = layer.GetAllFeatures();
  for (let i = 0; i < drawn.Count; i++) {
    const edge = drawn.Item(i);
    const Style = make('PipeLineStyle3D', {
      LineColor: color(...WATER),
      Radius: radii[edge.Name] ?? 1.2,
      Slice: 12,
    });
    edge.Geometry.AltitudeMode = ABOVE_GROUND;
    edge.Geometry.SetAltitude(2);
    edge.Geometry.Style = Style;
    const places = edge.Geometry.Item(0);
    const ends = [places.Item(0), places.Item(places.Count - 1)];
    edges.set(edge.ID, { style: edge.Geometry.Style, ends });
  }

  // Each node, and a marker for each valve.
  const nodes = network.NodeDataset.GetAllFeatures();
  const places = [];
  for (let i = 0; i < nodes.Count; i++) {
    const node = nodes.Item(i);
    places.push({
      id: node.ID,
      x: node.Geometry.X,
      y: node.Geometry.Y,
    });
  }
  const nearestNode = (point) =>
    places.reduce((best, node) =>
      Math.hypot(node.x - point.X, node.y - point.Y) <
      Math.hypot(best.x - point.X, best.y - point.Y)
        ? node
        : best,
    ).id;
  for (const edge of edges.values())
    edge.nodes = edge.ends.map(nearestNode);

  const markers = new Map();
  const valveNodes = network.NodeDataset.Query('valve');
  for (let i = 0; i < valveNodes.Count; i++) {
    const valve = valveNodes.Item(i);
    const Style = make('SimplePointStyle3D', {
      PointColor: color(30, 40, 60),
      PointSize: 9,
    });
    const point = make('GeoPoint3D', {
      AltitudeMode: ABOVE_GROUND,
      Style,
    });
    point.SetPos(valve.Geometry.X, valve.Geometry.Y, 4);
    const shown = layer.AddFeature(
      make('Feature', { Name: valve.Name, Geometry: point }),
    );
    markers.set(valve.ID, {
      style: shown.Geometry.Style,
      name: valve.Name,
    });
  }

  // The street, its houses and the block inside the ring, under
  // the pipes.
  const shrink = Math.cos((LAT * Math.PI) / 180);
  const toPlace = ([east, north]) => [
    LON + east / METRES_A_DEGREE / shrink,
    LAT + north / METRES_A_DEGREE,
    0,
  ];
  function pave([west, south, east, north], rgb, height = 0) {
    const corners = plugin.CreatePoint3ds();
    for (const corner of [
      [west, south],
      [east, south],
      [east, north],
      [west, north],
    ])
      corners.Add(...toPlace(corner));
    const shape = make('GeoPolygon3D', {
      Style: make('SimplePolygonStyle3D', {
        FillColor: color(...rgb),
        OutlineVisible: false,
      }),
    });
    shape.AddPart(corners);
    if (height)
      shape.ExtrudeStyle = make('ExtrudeStyle', {
        ExtrudeValue: height,
        TailStyle: make('SimplePolygonStyle3D', {
          FillColor: color(150, 84, 66),
          OutlineVisible: false,
        }),
      });
    layer.AddFeature(make('Feature', { Geometry: shape }));
  }
  pave([-210, -9, 210, 3], [72, 76, 84]);
  for (const [west, east] of [
    [-66, -54],
    [54, 66],
  ])
    pave([west, 3, east, 96], [72, 76, 84]);
  pave([-54, 84, 54, 96], [72, 76, 84]);
  pave([-6, -96, 6, -9], [72, 76, 84]);
  pave([-48, 16, 48, 78], [104, 150, 84]);
  // A house at the end of each service: on both sides of the
  // main where no street meets it, north of it only outside the
  // ring, and west of the south street.
  for (let east = -150; east <= 150; east += 20) {
    if (Math.abs(east) === 70 || Math.abs(east) === 10) continue;
    if (Math.abs(east) > 70)
      pave([east - 6, 13, east + 6, 24], [222, 206, 184], 9);
    pave([east - 6, -26, east + 6, -16], [214, 196, 176], 7);
  }
  for (const south of [20, 45, 70])
    pave([-21, -south - 6, -11, 6 - south], [214, 196, 176], 7);

  function paint(dry, shut) {
    for (const [id, edge] of edges)
      edge.style.LineColor = color(
        ...(dry.has(id) ? DRY : WATER),
      );
    for (const [id, marker] of markers) {
      marker.style.PointColor = shut.has(id)
        ? color(225, 30, 40)
        : color(30, 40, 60);
      marker.style.PointSize = shut.has(id) ? 16 : 9;
    }
  }

  // A click on a pipe shows the valves to shut and the stretch
  // that runs dry.
  plugin.addEventListener('FireFeatureSelected', (feature) => {
    const clicked = edges.get(feature.ID);
    if (!clicked) return;
    // The main is fed from both ends and the ring from both
    // sides, so only the stretch between the shut valves runs
    // dry: what lies beyond them is still fed.
    const result = network.CloseValveAnalysis(
      feature.ID,
      false,
      false,
    );
    // Scripts read the ids through the nodes that they name.
    const ids = (list) => {
      const found = network.NodeDataset.GetFeaturesByIDs(list);
      const count = found ? found.Count : 0;
      return new Set(
        Array.from({ length: count }, (_, i) => found.Item(i).ID),
      );
    };
    const [dryNodes, shut] = [
      ids(result.ResNodeIDs),
      ids(result.ResValveIDs),
    ];
    // A pipe in the stretch has both ends in it or at its valves.
    const inside = (node) => dryNodes.has(node) || shut.has(node);
    const dry = new Set([feature.ID]);
    for (const [id, { nodes }] of edges)
      if (
        nodes.every(inside) &&
        nodes.some((node) => dryNodes.has(node))
      )
        dry.add(id);
    paint(dry, shut);
    const names = [...shut]
      .map((id) => markers.get(id)?.name)
      .sort();
    const runs =
      dry.size === 1 ? '1 pipe runs' : `${dry.size} pipes run`;
    page.say(
      `Shut ${names.join(', ') || 'nothing'}, and ${runs} dry.`,
    );
  });
  page.button('Open every valve', () => {
    paint(new Set(), new Set());
    page.say('Click a pipe to see which valves close it off.');
  });
  page.say('Click a pipe to see which valves close it off.');

  globe.CameraState = make('CameraState', {
    Longitude: LON,
    Latitude: LAT - 10 / METRES_A_DEGREE,
    Distance: 400,
    Tilt: 55,
    Heading: 0,
  });
}
