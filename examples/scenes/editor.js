// A small editor: select, move, draw, delete, undo and redo, in a
// park by a river.
const [LON, LAT] = [4.9, 52.37];
const METRE = 1 / 111_320;
const EAST = METRE / Math.cos((LAT * Math.PI) / 180);

const ACTIONS = [
  ['Select', 1],
  ['Move', 2],
  ['Draw a marker', 9],
  ['Draw a line', 10],
  ['Draw an area', 11],
];
const DRAWING =
  'Click to set points, double-click to finish; Escape cancels.';

export default function (plugin, page) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const colour = (red, green, blue, alpha = 255) => {
    const value = plugin.CreateColorRGBA();
    value.SetValue(red, green, blue, alpha);
    return value;
  };

  // Places are in metres east and north of the park's middle.
  function add(name, geometry, ...parts) {
    for (const part of parts) {
      const points = plugin.CreatePoint3ds();
      for (const [east, north] of part)
        points.Add(LON + east * EAST, LAT + north * METRE, 0);
      geometry.AddPart(points);
    }
    globe.MemoryLayer.AddFeature(
      make('Feature', { Name: name, Geometry: geometry }),
    );
  }
  const edge = make('SimpleLineStyle3D', {
    LineColor: colour(70, 120, 60),
    LineWidth: 2,
  });
  const lawn = make('SimplePolygonStyle3D', {
    FillColor: colour(130, 190, 100),
    OutlineStyle: edge,
  });

  add('River', make('GeoWater'), [
    [-400, -260],
    [400, -200],
    [400, -120],
    [-400, -180],
  ]);
  // The pond is a hole in the lawn, and water of its own.
  const pond = [
    [-60, 40],
    [40, 30],
    [60, 110],
    [-40, 120],
  ];
  const meadow = [
    [-300, -100],
    [300, -60],
    [280, 220],
    [-280, 200],
  ];
  add(
    'Lawn',
    make('GeoPolygon3D', { Style: lawn }),
    meadow,
    pond,
  );
  add('Pond', make('GeoWater'), pond);
  add(
    'Path',
    make('GeoPolyline3D', {
      Style: make('SimpleLineStyle3D', {
        LineColor: colour(200, 170, 120),
        LineWidth: 4,
      }),
    }),
    [
      [-280, 0],
      [-120, 20],
      [0, -20],
      [150, 60],
      [280, 150],
    ],
  );
  for (const [name, east, north] of [
    ['Café', -150, 60],
    ['Playground', 180, 140],
    ['Boat hire', 50, -110],
  ]) {
    const marker = make('GeoMarker', { Text: name });
    marker.SetPos(LON + east * EAST, LAT + north * METRE, 0);
    globe.MemoryLayer.AddFeature(
      make('Feature', { Name: name, Geometry: marker }),
    );
  }

  let drawn = 0;
  plugin.addEventListener('FireFeatureSelected', (feature) =>
    page.say(`Selected: ${feature.Name}`),
  );
  plugin.addEventListener('FireDrawAddFeature', (feature) => {
    feature.Name = `Drawing ${++drawn}`;
    page.say(`Added ${feature.Name}. Undo takes it back.`);
  });
  plugin.addEventListener('FireAfterKeyDownDeleteFeature', () =>
    page.say('Deleted. Undo brings it back.'),
  );

  for (const [label, action] of ACTIONS) {
    page.button(label, () => {
      globe.Action = action;
      page.say(action >= 9 ? DRAWING : label);
    });
  }
  // Undo and redo lie on the globe itself, as buttons of its
  // head-up display.
  const steps = {
    Undo: () => globe.UnDoEdit(),
    Redo: () => globe.ReDoEdit(),
  };
  Object.keys(steps).forEach((Name, i) => {
    const button = Object.assign(plugin.CreateHudButton(), {
      Name,
      Text: Name,
      Align: 6,
      Width: 64,
      Height: 28,
    });
    button.SetControlOffset(12 + i * 72, 52);
    globe.AddHudControl(button);
  });
  plugin.addEventListener('FireHudControlMouseUp', (button) =>
    steps[button?.Name]?.(),
  );

  const middle = plugin.CreatePoint3d();
  middle.SetValue(LON, LAT - 20 * METRE, 0);
  globe.JumpToPosition(middle, 0, 1000);
  page.say(
    'Click a feature to select it, control-click to add one.',
  );
}
