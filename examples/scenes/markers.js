// Where names crowd, those added first keep their place.
const CITIES = `
  Istanbul 28.98 41.01, London -0.13 51.51,
  Paris 2.35 48.86, Madrid -3.70 40.42,
  Berlin 13.40 52.52, Roma 12.50 41.90,
  Київ 30.52 50.45, Αθήνα 23.73 37.98,
  Lisboa -9.14 38.72, Wien 16.37 48.21,
  Warszawa 21.01 52.23, București 26.10 44.43,
  Alger 3.06 36.75, Stockholm 18.07 59.33,
  Dublin -6.26 53.35, Tunis 10.18 36.81,
  København 12.57 55.68, Rabat -6.84 34.02,
  Oslo 10.75 59.91, Београд 20.46 44.82,
  Amsterdam 4.90 52.37, Praha 14.44 50.08,
  Zürich 8.54 47.38, Barcelona 2.17 41.39,
  Rīga 24.11 56.95, Reykjavík -21.94 64.15,
  Milano 9.19 45.46`;

export default function (plugin) {
  const globe = plugin.Globe;
  const make = (kind, settings) =>
    Object.assign(plugin[`Create${kind}`](), settings);
  const add = (settings) =>
    globe.MemoryLayer.AddFeature(make('Feature', settings));

  CITIES.split(',').forEach((city, rank) => {
    const [Text, X, Y] = city.trim().split(' ');
    const Style = make('MarkerStyle3D', { IconAvoidance: true });
    if (rank < 6) {
      Style.TextStyle.Bold = true;
      Style.TextStyle.FontSize = 16;
    } else {
      Style.IconScale = 0.75;
      Style.IconColor = make('ColorRGBA', { R: 30, G: 130 });
    }
    add({ Geometry: make('GeoMarker', { Text, X, Y, Style }) });
  });

  function label(Text, X, Y, right, down, TracktionLineType) {
    const Style = make('LabelStyle', {
      TracktionLineType,
      TractionLineEndPos: make('Point2d', { X: right, Y: down }),
    });
    add({ Geometry: make('GeoPoint3D', { X, Y }) }).Label = make(
      'Label',
      { Text, Style },
    );
  }

  label('Etna\n3,357 m, and active', 15, 37.75, 30, 40, 0);
  label('Bay of Biscay\n4,735 m deep', -5, 45.5, -50, -45, 1);

  globe.CameraState = make('CameraState', {
    Longitude: 11,
    Latitude: 45,
    Distance: 4_300_000,
    Tilt: 20,
  });
}
