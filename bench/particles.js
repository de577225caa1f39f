// What particle effects cost each frame, simulated and drawn, as they grow.

import { nextFrame, takeFrameTime } from './frame_time.js';

// An effect of `count` particles that live long and keep moving, in view.
function effectOf(plugin, count) {
  const emitter = Object.assign(plugin.CreateSphereParticleEmitter(), {
    OuterRadius: 40,
    InitCount: count,
    MaxCount: count,
    EmitPerSec: 0,
    LifeFix: 1e6,
    VelFix: 0.5,
    AngleXYRnd: 90,
  });
  emitter.SetSizeFix1(0.3, 0.3);
  const effect = plugin.CreateGeoParticle();
  effect.SetPosition1(10, 48, 50);
  effect.AddEmitter(emitter);
  const feature = plugin.CreateFeature();
  feature.Geometry = effect;
  return plugin.Globe.MemoryLayer.AddFeature(feature);
}

// The milliseconds of the frames in which the effect moves, after the one in which it was born.
async function costOfFrames(plugin, count) {
  const layer = plugin.Globe.MemoryLayer;
  layer.RemoveAllFeature();
  effectOf(plugin, count);
  for (let frame = 0; frame < 3; frame++) await nextFrame(plugin);
  const frames = 10;
  takeFrameTime();
  for (let frame = 0; frame < frames; frame++) await nextFrame(plugin);
  const cost = takeFrameTime() / frames;
  layer.RemoveAllFeature();
  return cost;
}

export async function manyParticles(plugin) {
  const view = Object.assign(plugin.CreateCameraState(), {
    Longitude: 10,
    Latitude: 48,
    Distance: 400,
    Tilt: 60,
  });
  plugin.Globe.JumpToCameraState(view);
  await nextFrame(plugin);
  // The best of three rounds for each size, which take turns so that both meet the same load.
  const costs = { few: [], many: [] };
  for (let round = 0; round < 3; round++) {
    costs.few.push(await costOfFrames(plugin, 10_000));
    costs.many.push(await costOfFrames(plugin, 100_000));
  }
  const few = Math.min(...costs.few);
  const many = Math.min(...costs.many);
  return [
    { what: 'simulate and draw 10,000 particles, ms a frame', value: few },
    { what: 'simulate and draw 100,000 particles, ms a frame', value: many, limit: 12 * few },
  ];
}
