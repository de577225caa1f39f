export default function (plugin, page) {
  const globe = plugin.Globe;
  const layer = globe.Layers.Add1('countries.geojson');

  const view = (Longitude, Latitude, Distance) =>
    Object.assign(plugin.CreateCameraState(), {
      Longitude,
      Latitude,
      Distance,
    });

  globe.JumpToCameraState(view(22, 25, 10_000_000));
  const sights = {
    Antarctica: view(0, -85, 8_000_000),
    Russia: view(110, 65, 7_000_000),
    Fiji: view(178.9, -17.2, 600_000),
    Lesotho: view(27, -29, 1_600_000),
  };
  for (const [name, sight] of Object.entries(sights)) {
    page.button(name, () => globe.FlyToCameraState(sight));
  }
  page.button(
    'Fade',
    () => (layer.Opaque = layer.Opaque > 50 ? 40 : 100),
  );
}
