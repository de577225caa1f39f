// A camp fire with its smoke, and a fountain beside it, in a
// square of grass.
const [LON, LAT] = [11.25, 43.77];
const METRE = 1 / 111_320;
const EAST = METRE / Math.cos((LAT * Math.PI) / 180);

export default function (plugin, page) {
  const globe = plugin.Globe;
  const layer = globe.MemoryLayer;
  const color = (red, green, blue, alpha = 255) => {
    const made = plugin.CreateColorRGBA();
    made.SetValue(red, green, blue, alpha);
    return made;
  };
  const show = (geometry, east, north) => {
    geometry.SetPosition1(
      LON + east * EAST,
      LAT + north * METRE,
      0,
    );
    const feature = plugin.CreateFeature();
    feature.Geometry = geometry;
    layer.AddFeature(feature);
    return feature;
  };

  const lawn = plugin.CreateGeoPolygon3D();
  const corners = plugin.CreatePoint3ds();
  for (const [east, north] of [
    [-30, -20],
    [30, -20],
    [30, 20],
    [-30, 20],
  ]) {
    corners.Add(LON + east * EAST, LAT + north * METRE, 0);
  }
  lawn.AddPart(corners);
  const grass = plugin.CreateSimplePolygonStyle3D();
  grass.FillColor = color(70, 110, 55);
  grass.OutlineVisible = false;
  lawn.Style = grass;
  const ground = plugin.CreateFeature();
  ground.Geometry = lawn;
  layer.AddFeature(ground);

  // Flames: light that adds up, rising fast from a small disc,
  // turning red and fading as it cools.
  const flames = plugin.CreateRingParticleEmitter();
  Object.assign(flames, {
    Name: 'flames',
    OuterRadius: 1.2,
    VelFix: 2.4,
    VelRnd: 0.5,
    AngleXYFix: 90,
    AngleXYRnd: 12,
    LifeFix: 1.1,
    LifeRnd: 0.4,
    EmitPerSec: 200,
    MaxCount: 600,
    IsLumAdded: true,
    IsRndColorPart: true,
    ColorRndStart: color(255, 200, 90, 150),
    ColorRndEnd: color(255, 110, 30, 150),
  });
  flames.SetSizeFix1(1.6, 1.6);
  flames.SetSizeRnd1(0.3, 0.3);
  const cooling = plugin.CreateColorParticleEffector();
  cooling.SetColorChanged1(0.8, 0.1, 0, 0);
  flames.AddEffector(cooling);
  const shrinking = plugin.CreateScaleParticleEffector();
  shrinking.SetScale1(0.3, 0.3);
  flames.AddEffector(shrinking);

  // Smoke: grey puffs from above the flames that grow, turn and
  // drift east with the wind.
  const smoke = plugin.CreatePointParticleEmitter();
  Object.assign(smoke, {
    Name: 'smoke',
    VelFix: 1.2,
    AngleXYRnd: 10,
    LifeFix: 6,
    LifeRnd: 1.5,
    EmitPerSec: 14,
    MaxCount: 200,
    IsRndColorPart: true,
    ColorRndStart: color(90, 90, 90, 150),
    ColorRndEnd: color(150, 150, 150, 120),
  });
  smoke.SetPosition1(0, 0, 2);
  smoke.SetSizeFix1(1.5, 1.5);
  const growing = plugin.CreateIncreaseSizeParticleEffector();
  growing.SetIncreasePerSecond1(1.2, 1.2);
  smoke.AddEffector(growing);
  const wind = plugin.CreateMoveParticleEffector();
  Object.assign(wind, { AngleXY: 0, AngleXZ: 0 });
  wind.SetAcceleration1(0.6);
  smoke.AddEffector(wind);
  const fading = plugin.CreateColorParticleEffector();
  fading.SetColorChanged1(0.7, 0.7, 0.7, 0);
  smoke.AddEffector(fading);

  const fire = plugin.CreateGeoParticle();
  fire.AddEmitter(flames);
  fire.AddEmitter(smoke);
  show(fire, -8, 0);
  show(plugin.CreateGeoSpark(), -8, 0);

  const fountain = plugin.CreateGeoFountain();
  Object.assign(fountain, {
    Steps: 3,
    RaysPerStep: 16,
    DropsPerRay: 30,
    DropSize: 0.25,
  });
  const water = show(fountain, 10, 0);

  let flowing = true;
  page.button('Fountain on or off', () => {
    flowing = !flowing;
    if (flowing) water.Geometry.Play();
    else water.Geometry.Stop();
  });

  const view = plugin.CreateCameraState();
  Object.assign(view, {
    Longitude: LON + EAST,
    Latitude: LAT,
    Distance: 44,
    Tilt: 74,
    Heading: 0,
  });
  globe.JumpToCameraState(view);
  page.say(
    'Flames and sparks add up as light does; smoke drifts east.',
  );
}
