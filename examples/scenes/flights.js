// Name, longitude, latitude, heading, tilt, distance.
const PLACES = [
  ['Italy', 13, 42, 330, 45, 3_200_000],
  ['The Nile', 32, 27, 10, 55, 3_000_000],
  ['The Himalayas', 86, 29, 0, 55, 3_500_000],
  ['The Caribbean', -76, 22, 300, 45, 3_600_000],
];
const ON_THE_GROUND = 0;

export default function (plugin, page) {
  const globe = plugin.Globe;

  function fly(id) {
    const [, lon, lat, ...view] = PLACES[id];
    const place = plugin.CreatePoint3d();
    place.SetValue(lon, lat, 0);
    globe.FlyToPosition2(place, ON_THE_GROUND, ...view, id);
  }

  plugin.addEventListener('FireFlyOver', (id, stopped) => {
    const outcome = stopped ? 'stopped' : 'arrived';
    page.say(`${PLACES[id][0]}: ${outcome}`);
  });

  PLACES.forEach(([name], id) => {
    page.button(name, () => fly(id));
  });
  fly(0);
}
