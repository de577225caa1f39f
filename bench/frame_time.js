// Time in frame callbacks is the plug-in's own work. The GPU's comes on top, in another process.

let frameMilliseconds = 0;
const requestFrame = globalThis.requestAnimationFrame;
globalThis.requestAnimationFrame = (callback) =>
  requestFrame((now) => {
    const began = performance.now();
    callback(now);
    frameMilliseconds += performance.now() - began;
  });

// The milliseconds spent in frame callbacks since the last call.
export function takeFrameTime() {
  const spent = frameMilliseconds;
  frameMilliseconds = 0;
  return spent;
}

export const nextFrame = (plugin) =>
  new Promise((resolve) => plugin.addEventListener('FireBeforeSceneRender', resolve, { once: true }));
