export default function (plugin, page) {
  const globe = plugin.Globe;
  const pins = [];

  function add(text, lon, lat) {
    const place = plugin.CreatePoint3d();
    place.SetValue(lon, lat, 0);
    pins.push({ place, element: page.pin(text) });
    pins.forEach(follow);
  }

  function follow({ place, element }) {
    const pixel = globe.SceneToScreen(place);
    element.style.left = `${pixel.X}px`;
    element.style.top = `${pixel.Y}px`;
    // On the far side, other ground shows there.
    const { X, Y } = globe.ScreenToScene(pixel);
    const apart = Math.hypot(X - place.X, Y - place.Y);
    element.hidden = !(apart < 3);
  }

  plugin.addEventListener('FireBeforeSceneRender', () =>
    pins.forEach(follow),
  );
  plugin.addEventListener(
    'FireSceneMouseDbClick',
    (...values) => {
      const pixel = plugin.CreatePoint2d();
      pixel.SetValue(values[2], values[3]);
      const { X, Y } = globe.ScreenToScene(pixel);
      if (!Number.isNaN(X)) add(`Pin ${pins.length + 1}`, X, Y);
    },
  );

  add('Lisbon', -9.14, 38.72);
  add('Oslo', 10.75, 59.91);
  add('Cairo', 31.24, 30.04);
  add('Lagos', 3.38, 6.52);
  add('Nairobi', 36.82, -1.29);
}
