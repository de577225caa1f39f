const DEGREES_A_SECOND = 8;
const FOR_EVER = 1;

export default function (plugin, page) {
  const globe = plugin.Globe;

  const view = plugin.CreateCameraState();
  view.Longitude = 36;
  view.Latitude = 27;
  view.Distance = 6_000_000;
  view.Tilt = 50;
  globe.JumpToCameraState(view);

  const aroundCentre = () =>
    globe.FlyAroundCenter(DEGREES_A_SECOND, FOR_EVER);
  const aroundEye = () =>
    globe.FlyAroundEye(DEGREES_A_SECOND, FOR_EVER);

  page.button('Around the centre', aroundCentre);
  page.button('Around the eye', aroundEye);
  page.button('Pause', () => globe.PauseFly());
  page.button('Continue', () => globe.ContinueFly());
  aroundCentre();
}
