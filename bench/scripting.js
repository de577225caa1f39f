// What a script pays for each call.

const pause = () => new Promise((resolve) => setTimeout(resolve, 20));

// The best of several rounds, since whatever else the machine does can only add time.
async function nanosecondsEach(count, work) {
  let best = Infinity;
  for (let round = 0; round < 9; round++) {
    await pause();
    const began = performance.now();
    work(count);
    best = Math.min(best, performance.now() - began);
  }
  return (best * 1e6) / count;
}

export async function propertyAccess(plugin) {
  // A function of its own for each object, so that neither slows the other's loop.
  const loop = (object) =>
    new Function(
      'object',
      'count',
      'let sum = 0; for (let i = 0; i < count; i++) { object.X = i; sum += object.X; } return sum;',
    ).bind(null, object);
  class Plain {
    #x = 0;
    get X() {
      return this.#x;
    }
    set X(value) {
      this.#x = value;
    }
  }
  // A real page has used other classes before.
  for (const kind of ['Point2d', 'Rect2d', 'ColorRGBA', 'GeoBBox', 'CameraState', 'IntArray']) {
    const object = plugin[`Create${kind}`]();
    for (let i = 0; i < 1000; i++) for (const name in object) object[name] = object[name];
  }
  const plain = await nanosecondsEach(2e7, loop(new Plain()));
  const wrapped = await nanosecondsEach(1e6, loop(plugin.CreatePoint3d()));
  return [
    { what: 'write and read a plain accessor, ns', value: plain },
    { what: "write and read a point's X, ns", value: wrapped, limit: Math.max(50 * plain, 100) },
  ];
}

export async function objectCreation(plugin) {
  const point = await nanosecondsEach(20_000, (count) => {
    while (count-- > 0) plugin.CreatePoint3d();
  });
  const scene = await nanosecondsEach(20_000, (count) => {
    while (count-- > 0) plugin.Globe;
  });
  return [
    { what: 'make a point, ns', value: point },
    { what: 'make a scene object, ns', value: scene, limit: 2 * point },
  ];
}
