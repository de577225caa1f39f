// What a pick costs as features grow in number at the same density.

const nextFrame = (plugin) =>
  new Promise((resolve) => plugin.addEventListener('FireBeforeSceneRender', resolve, { once: true }));

// Markers and short lines, as many to a square degree whatever their number, about the point looked at.
function scatter(plugin, count) {
  const layer = plugin.Globe.MemoryLayer;
  layer.RemoveAllFeature();
  const side = Math.sqrt(count / 100);
  let seed = 1;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  for (let i = 0; i < count; i++) {
    const x = 10 + side * (random() - 0.5);
    const y = 45 + side * (random() - 0.5);
    let geometry;
    if (i % 2) {
      geometry = plugin.CreateGeoMarker();
      geometry.SetPos(x, y, 0);
      geometry.Text = `P${i}`;
    } else {
      const places = plugin.CreatePoint3ds();
      places.Add(x, y, 0);
      places.Add(x + 0.05, y + 0.03, 0);
      geometry = plugin.CreateGeoPolyline3D();
      geometry.AddPart(places);
    }
    const feature = plugin.CreateFeature();
    feature.Geometry = geometry;
    layer.AddFeature(feature);
  }
}

// The milliseconds of one pick, the median of some rounds.
async function pickCost(plugin, count) {
  scatter(plugin, count);
  const view = { Longitude: 10, Latitude: 45, Distance: 150_000 };
  plugin.Globe.JumpToCameraState(Object.assign(plugin.CreateCameraState(), view));
  await nextFrame(plugin);
  plugin.Globe.HitTest(0, 0, false, false); // draws what changed
  // The clock is too coarse for one pick: a round picks at every pixel of a grid.
  const rounds = [];
  for (let round = 0; round < 5; round++) {
    let picks = 0;
    const began = performance.now();
    for (let x = 40; x < 800; x += 40) {
      for (let y = 40; y < 600; y += 40, picks++) plugin.Globe.HitTest(x, y, false, false);
    }
    rounds.push((performance.now() - began) / picks);
  }
  return rounds.sort((a, b) => a - b)[rounds.length >> 1];
}

export async function picks(plugin) {
  const few = await pickCost(plugin, 10_000);
  const many = await pickCost(plugin, 100_000);
  return [
    { what: 'a pick among 10,000 features, ms', value: few },
    { what: 'a pick among 100,000 at the same density, ms', value: many, limit: 3 * few },
  ];
}
