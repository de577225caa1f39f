// Downloads and starts the WebAssembly module, once for all elements of the page.

import startRuntime from 'emscripten-runtime';
import { canvasImports, reuseGlNames } from '../../../platform/web/page/canvas_window.js';
import { mountFileSystem } from '../../../platform/web/page/files.js';
import { setModule } from '../../../platform/web/page/module.js';
import { networkImports } from '../../../platform/web/page/network.js';
import { systemImports } from '../../../platform/web/page/system.js';
import { scriptImports } from './script_objects.js';

const PACK = 'KyRResource.rrs';
const home = document.currentScript?.src || document.baseURI;

async function download(name) {
  const url = new URL(name, home);
  const response = await fetch(url).catch(() => null);
  if (!response?.ok) throw new Error(`Orvane cannot load ${url}${response ? ` (${response.status})` : ''}`);
  // Some servers answer every unknown address with their front page.
  if (response.headers.get('Content-Type')?.startsWith('text/html'))
    throw new Error(`Orvane found a web page at ${url}`);
  return response;
}

async function compile(response) {
  const mayStream = response.headers.get('Content-Type') === 'application/wasm';
  return mayStream
    ? WebAssembly.compileStreaming(response)
    : WebAssembly.compile(await response.arrayBuffer());
}

function instantiate(code) {
  return new Promise((resolve, reject) => {
    let exports;
    const instantiateWasm = (runtimeImports, receive) => {
      const imports = {
        ...runtimeImports,
        canvas: canvasImports,
        network: networkImports,
        script: scriptImports,
        system: systemImports,
      };
      WebAssembly.instantiate(code, imports)
        .then((instance) => {
          exports = instance.exports;
          receive(instance, code);
        })
        .catch(reject);
      return {};
    };
    startRuntime({ instantiateWasm }).then((runtime) => resolve(setModule(runtime, exports)), reject);
  });
}

async function start() {
  // Nothing is started until both are here, so that a failure leaves nothing running.
  const [code, pack] = await Promise.all([
    download('orvane.wasm').then(compile),
    download(PACK).then((response) => response.arrayBuffer()),
  ]);
  await instantiate(code);
  reuseGlNames();
  await mountFileSystem({ [PACK]: new Uint8Array(pack) });
}

let started;

export function loadModule() {
  // A failure is not kept, so that a later attach tries again.
  started ??= start().catch((error) => {
    started = undefined;
    throw error;
  });
  return started;
}
