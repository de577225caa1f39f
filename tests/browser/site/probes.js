// What the tests use inside the page. `plugin` and `globe` are set by start().

window.drawCalls = 0;
for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
  const draw = WebGL2RenderingContext.prototype[name];
  WebGL2RenderingContext.prototype[name] = function (...values) {
    drawCalls++;
    return draw.apply(this, values);
  };
}

const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async (...values) => {
  const instance = await instantiate(...values);
  window.moduleBytes = () => instance.exports.memory.buffer.byteLength;
  return instance;
};

async function start() {
  window.plugin = await Orvane.attach(document.getElementById('first'));
  window.globe = plugin.Globe;
  await nextFrames(2);
}

async function nextFrames(count) {
  while (count-- > 0) await new Promise(requestAnimationFrame);
}

function nextEvent(name, element = plugin) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${name} never came`)), 30_000);
    element.addEventListener(name, (...values) => {
      clearTimeout(timer);
      resolve(values);
    });
  });
}

function create(kind, ...values) {
  const object = plugin[`Create${kind}`]();
  if (values.length) object.SetValue(...values);
  return object;
}

function view(Longitude, Latitude, Distance, Tilt = 0, Heading = 0) {
  return Object.assign(create('CameraState'), { Longitude, Latitude, Distance, Tilt, Heading });
}

// A 'GeoPolyline3D', 'GeoPolygon3D' or 'GeoWater' whose parts are lists of [longitude, latitude, height].
function shape(kind, ...parts) {
  const geometry = create(kind);
  for (const part of parts) {
    const points = create('Point3ds');
    for (const [x, y, z = 0] of part) points.Add(x, y, z);
    geometry.AddPart(points);
  }
  return geometry;
}

// Adds a feature with a copy of the geometry to the memory layer, and answers it.
function show(Geometry) {
  return globe.MemoryLayer.AddFeature(Object.assign(create('Feature'), { Geometry }));
}

function pixelOf(longitude, latitude, height = 0) {
  const { X, Y } = globe.SceneToScreen(create('Point3d', longitude, latitude, height));
  return [X, Y];
}

async function loseAndRestoreContext(meanwhile) {
  const canvas = plugin.querySelector('canvas');
  const control = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
  control.loseContext();
  await nextEvent('webglcontextlost', canvas);
  meanwhile?.();
  await nextFrames(3);
  control.restoreContext();
  await nextEvent('webglcontextrestored', canvas);
}

function messageOf(action) {
  try {
    action();
    return 'no error';
  } catch (error) {
    return error instanceof Error ? error.message : 'not an Error';
  }
}

async function coloursIn(png, pixels) {
  const image = await createImageBitmap(new Blob([new Uint8Array(png)]));
  const context = new OffscreenCanvas(image.width, image.height).getContext('2d', {
    willReadFrequently: true,
  });
  context.drawImage(image, 0, 0);
  return pixels.map(([x, y]) => [
    ...context.getImageData(x * devicePixelRatio, y * devicePixelRatio, 1, 1).data,
  ]);
}
