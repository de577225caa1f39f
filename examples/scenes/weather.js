// A ferry's wake across the sea, in rain under clouds, with a
// helicopter hovering by.
const [LON, LAT] = [-25, 50];
const METRE = 1 / 111_320;
const EAST = METRE / Math.cos((LAT * Math.PI) / 180);
const HEADING = 60; // degrees clockwise from north
const SPEED = 12; // metres a second
const VOYAGE = 80; // seconds before the ferry starts again

export default function (plugin, page) {
  const globe = plugin.Globe;
  const ocean = globe.Ocean;
  ocean.Visible = true;
  globe.StatusBar.Visible = true;
  globe.RainVisible = true;
  globe.CloudsVisible = true;

  // Places are in metres east and north of the start.
  const place = (east, north) => {
    const point = plugin.CreatePoint3d();
    point.SetValue(LON + east * EAST, LAT + north * METRE, 0);
    return point;
  };
  const course = (metres) => {
    const angle = (HEADING * Math.PI) / 180;
    return [metres * Math.sin(angle), metres * Math.cos(angle)];
  };
  ocean.AddShipWake(
    'ferry',
    place(0, 0),
    true,
    HEADING,
    SPEED,
    420,
    18,
  );
  ocean.AddRotorWash(
    'helicopter',
    place(...course(-160)),
    30,
    70,
  );

  const marker = plugin.CreateGeoMarker();
  marker.Text = 'Ferry';
  const ferry = plugin.CreateFeature();
  ferry.Geometry = marker;
  globe.MemoryLayer.AddFeature(ferry);

  // The ocean keeps the scene drawing, and each frame moves the
  // ferry on.
  const start = performance.now();
  plugin.addEventListener('FireBeforeSceneRender', () => {
    const seconds = ((performance.now() - start) / 1000) % VOYAGE;
    const [east, north] = course(SPEED * seconds);
    ocean.UpdateShipWake('ferry', place(east, north));
    ferry.Geometry.SetPos(
      LON + east * EAST,
      LAT + north * METRE,
      0,
    );
  });

  for (const [label, name] of [
    ['Rain', 'RainVisible'],
    ['Snow', 'SnowVisible'],
    ['Clouds', 'CloudsVisible'],
    ['Grid', 'LatLonGridVisible'],
  ]) {
    page.button(label, () => (globe[name] = !globe[name]));
  }

  // The eye looks past the helicopter, along the ferry's course.
  const view = plugin.CreateCameraState();
  const [east, north] = course(200);
  Object.assign(view, {
    Longitude: LON + east * EAST,
    Latitude: LAT + north * METRE,
    Distance: 700,
    Tilt: 80,
    Heading: HEADING - 20,
  });
  globe.JumpToCameraState(view);
}
