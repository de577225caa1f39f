export default function (plugin, page) {
  const globe = plugin.Globe;
  const layer = globe.Layers.Add1('countries.geojson');

  const view = (Longitude, Latitude, Distance) =>
    Object.assign(plugin.CreateCameraState(), {
      Longitude,
      Latitude,
      Distance,
    });

  let lit;
  function visit(name) {
    if (lit) lit.HighLight = false;
    lit = layer.GetFeatureByName(name, true).Item(0);
    lit.HighLight = true;
    globe.FlyToFeature(lit);
  }

  globe.JumpToCameraState(view(22, 25, 10_000_000));
  for (const name of [
    'Antarctica',
    'Russia',
    'Fiji',
    'Lesotho',
  ]) {
    page.button(name, () => visit(name));
  }
  page.button(
    'Fade',
    () => (layer.Opaque = layer.Opaque > 50 ? 40 : 100),
  );
}
