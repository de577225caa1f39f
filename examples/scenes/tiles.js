export default function (plugin, page) {
  const globe = plugin.Globe;
  const WEB_MERCATOR = 0;
  // West, east, south and north.
  const world = [-180, 180, -85.05, 85.05];
  const addTiles = (address, name, lastLevel) =>
    globe.Layers.AddTileLayer(
      WEB_MERCATOR,
      256,
      0,
      lastLevel,
      ...world,
      'png',
      address,
      name,
      'image',
    );

  addTiles('tiles/{z}/{x}/{y}.png', 'Countries', 5);
  const view = { Longitude: 10, Latitude: 48, Distance: 7e6 };
  globe.JumpToCameraState(
    Object.assign(plugin.CreateCameraState(), view),
  );

  let typed = null;
  page.field(
    'https://tiles.example.org/{z}/{x}/{y}.png',
    (address) => {
      if (typed) globe.Layers.Remove2(typed);
      typed = address ? addTiles(address, 'Typed', 19) : null;
    },
  );
  page.button(
    'Fade the typed tiles',
    () => typed && (typed.Opaque = typed.Opaque > 50 ? 50 : 100),
  );
}
