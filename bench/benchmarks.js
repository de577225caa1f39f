// Each export is given an attached plug-in, and answers its figures as { what, value, limit }.

export * from './features.js';
export * from './picking.js';
export * from './networks.js';
export * from './scripting.js';
export * from './particles.js';
