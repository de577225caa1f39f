// The page's side of network.cpp: fetches that do not block the page.

import { decodeText, runtime, wasm } from './module.js';

const MAX_BYTES = 16 << 20; // as kMaxFetchBytes
const TIMEOUT_MS = 30_000; // as the native build's, so that a stalled answer frees its place
const running = new Map();

async function fetchInto(id, url, signal) {
  const response = await fetch(url, { signal });
  if (!response.ok) return false;
  if (Number(response.headers.get('Content-Length')) > MAX_BYTES) return false;
  const bytes = new Uint8Array(await response.arrayBuffer());
  const address = wasm.fetchBuffer(id, bytes.length);
  if (!address) return false;
  runtime.HEAPU8.set(bytes, address);
  return true;
}

export const networkImports = {
  start(id, address, length) {
    const url = decodeText(address, length);
    const controller = new AbortController();
    running.set(id, controller);
    const signal = AbortSignal.any([controller.signal, AbortSignal.timeout(TIMEOUT_MS)]);
    fetchInto(id, url, signal)
      .catch(() => false)
      .then((succeeded) => {
        if (running.delete(id)) wasm.fetchEnded(id, succeeded);
      });
  },

  cancel(id) {
    running.get(id)?.abort();
    running.delete(id);
  },
};
