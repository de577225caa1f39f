// Measuring distances, areas and heights with the mouse, in a
// small town by a field.
const [LON, LAT] = [-1.55, 47.22];
const METRE = 1 / 111_320;
const EAST = METRE / Math.cos((LAT * Math.PI) / 180);

const RULERS = [
  ['Distance', 3, 'Click to set points, double-click to finish.'],
  ['Area', 4, 'Click round the area, double-click to finish.'],
  [
    'Height',
    5,
    'Click the foot, then the top of what to measure.',
  ],
];

export default function (plugin, page) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const colour = (red, green, blue) => {
    const value = plugin.CreateColorRGBA();
    value.SetValue(red, green, blue, 255);
    return value;
  };
  const fill = (red, green, blue) =>
    make('SimplePolygonStyle3D', {
      FillColor: colour(red, green, blue),
      OutlineVisible: false,
    });

  // In metres east and north of the town's middle.
  function add(corners, style, height) {
    const points = plugin.CreatePoint3ds();
    for (const [east, north] of corners)
      points.Add(LON + east * EAST, LAT + north * METRE, 0);
    const shape = make('GeoPolygon3D', { Style: style });
    shape.AddPart(points);
    if (height) {
      shape.ExtrudeStyle = make('ExtrudeStyle', {
        ExtrudeValue: height,
      });
      shape.ExtrudeStyle.TailStyle = fill(200, 112, 84);
    }
    globe.MemoryLayer.AddFeature(
      make('Feature', { Geometry: shape }),
    );
  }
  const square = (east, north, half) => [
    [east - half, north - half],
    [east + half, north - half],
    [east + half, north + half],
    [east - half, north + half],
  ];

  add(
    [
      [-600, -400],
      [-100, -380],
      [-60, 300],
      [-620, 260],
    ],
    fill(130, 180, 96),
  );
  add(square(250, 0, 330), fill(196, 192, 184));
  const wall = fill(225, 220, 205);
  for (const [east, north, half, height] of [
    [100, -150, 40, 30],
    [260, -120, 45, 55],
    [400, -160, 35, 24],
    [120, 100, 50, 80],
    [300, 140, 35, 120],
    [420, 60, 30, 40],
  ])
    add(square(east, north, half), wall, height);

  for (const [label, action, hint] of RULERS) {
    page.button(label, () => {
      globe.Action = action;
      page.say(`${hint} Escape cancels.`);
    });
  }
  let space = false;
  page.button('Through space', () => {
    space = !space;
    globe.SetSpaceDistanceMeasure(space);
    globe.SetSpaceAreaMeasure(space);
    globe.SetSpaceHeightMeasure(space);
    page.say(
      space
        ? 'Lines straight through space, areas over the terrain.'
        : 'Along the ellipsoid.',
    );
  });
  page.button('Clear', () => globe.ClearMeasure());

  const view = globe.CameraState;
  Object.assign(view, {
    Longitude: LON - 20 * EAST,
    Latitude: LAT - 40 * METRE,
    Altitude: 0,
    Distance: 1700,
    Tilt: 50,
    Heading: 10,
  });
  globe.CameraState = view;
  globe.Action = 3;
  page.say('Pick a ruler, then measure on the globe.');
}
