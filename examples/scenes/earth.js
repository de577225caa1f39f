export default function (plugin, page) {
  const globe = plugin.Globe;
  const pixel = plugin.CreatePoint2d();

  function showPlace(buttons, modifier, x, y) {
    pixel.SetValue(x, y);
    const { X, Y } = globe.ScreenToScene(pixel);
    // Off the globe, the place is NaN.
    if (Number.isNaN(X)) return page.say('');
    page.say(`${Y.toFixed(4)}° N, ${X.toFixed(4)}° E`);
  }

  plugin.addEventListener('FireSceneMouseMove', showPlace);
  page.button('Whole earth', () => globe.FullExtent());
}
