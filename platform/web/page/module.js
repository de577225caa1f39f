// The running WebAssembly module.

export let wasm; // its exports
export let runtime; // what Emscripten builds round it: memory views, file system and GL

export function setModule(startedRuntime, exports) {
  runtime = startedRuntime;
  wasm = exports;
}

const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

export const decodeText = (address, length) =>
  decoder.decode(runtime.HEAPU8.subarray(address, address + length));
