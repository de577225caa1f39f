// Makes the examples' data in build/examples. Every other script in this folder makes one piece of it.

import { mkdirSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { PROJECT } from '../server.js';

const folder = join(PROJECT, 'build/examples');
mkdirSync(folder, { recursive: true });
for (const script of readdirSync(new URL('.', import.meta.url))) {
  if (script.endsWith('.js') && script !== 'build.js') await (await import(`./${script}`)).default(folder);
}
