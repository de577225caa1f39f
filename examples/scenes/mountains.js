// Mountains from a grid of heights, shaded by the light, and what
// can be seen from their highest peak.
const RADIUS = 9000; // metres
const ON_THE_GROUND = 0;
const ROAM = 0;

export default function (plugin, page) {
  const globe = plugin.Globe;
  globe.Terrains.Add1('mountains.asc');
  globe.TerrainUseLighting = true;
  // A double click is then only ours.
  globe.Action = ROAM;

  // The highest place about the middle of the range, found on a
  // coarse lattice and then on a fine one.
  function highest({ X, Y }, reach, step) {
    let top = { X, Y, Z: -Infinity };
    for (let x = X - reach; x <= X + reach; x += step) {
      for (let y = Y - reach; y <= Y + reach; y += step) {
        const z = globe.GetZ(x, y);
        if (z > top.Z) top = { X: x, Y: y, Z: z };
      }
    }
    return top;
  }
  const coarse = highest({ X: 10.5, Y: 46.55 }, 0.08, 0.002);
  let observer = highest(coarse, 0.002, 0.0001);

  let eye = 10; // metres above the ground
  let analysis = globe.ViewshedAnalysis;
  function look() {
    globe.ClearAnalysis();
    globe.shedAnalysisCenterHeight = eye;
    globe.EnvelopeAnalysisCenterHeight = eye;
    const { X, Y } = observer;
    analysis.Add(X, Y, 0, RADIUS, ON_THE_GROUND);
    const height = Math.round(globe.GetZ(X, Y));
    page.say(
      `The eye is ${eye} m above the ground at ${height} m.`,
    );
  }

  plugin.addEventListener(
    'FireSceneMouseDbClick',
    (...values) => {
      const pixel = plugin.CreatePoint2d();
      pixel.SetValue(values[2], values[3]);
      const { X, Y } = globe.ScreenToScene(pixel);
      if (Number.isNaN(X)) return;
      observer = { X, Y };
      look();
    },
  );

  for (const metres of [2, 10, 100, 1000]) {
    page.button(`Eye ${metres} m up`, () => {
      eye = metres;
      look();
    });
  }
  page.button('Seen and hidden ground', () => {
    analysis = globe.ViewshedAnalysis;
    look();
  });
  page.button('Envelope of sight', () => {
    analysis = globe.ViewEnvelopeAnalysis;
    look();
  });

  const view = {
    Longitude: observer.X,
    Latitude: observer.Y - 0.02,
    Altitude: 1500,
    Distance: 24_000,
    Tilt: 65,
    Heading: 10,
  };
  globe.JumpToCameraState(
    Object.assign(plugin.CreateCameraState(), view),
  );
  look();
}
