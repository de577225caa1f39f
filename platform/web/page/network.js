// The page's side of network.cpp: fetches that do not block the page.

import { decodeText, runtime, wasm } from './module.js';

const MAX_BYTES = 16 << 20; // as kMaxFetchBytes
const TIMEOUT_MS = 30_000; // as the native build's, so that a stalled answer frees its place
const running = new Map();
let fetchedNow = ''; // one character for each byte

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

  // A blocking request has no time limit in a browser. One with a login follows only the redirects that the
  // browser follows, which drop the login on the way to another origin.
  fetchNow(urlAddress, urlLength, authorizationAddress, authorizationLength) {
    const request = new XMLHttpRequest();
    try {
      request.open('GET', decodeText(urlAddress, urlLength), false);
      if (authorizationLength) {
        request.setRequestHeader('Authorization', decodeText(authorizationAddress, authorizationLength));
      }
      // A blocking request cannot ask for bytes. This charset keeps each in the low bits of a character.
      request.overrideMimeType('text/plain; charset=x-user-defined');
      request.send();
    } catch {
      return 0;
    }
    fetchedNow = request.responseText.length > MAX_BYTES ? '' : request.responseText;
    return request.responseText.length > MAX_BYTES ? 0 : request.status;
  },

  fetchedNowSize: () => fetchedNow.length,

  takeFetchedNow(address) {
    const memory = runtime.HEAPU8;
    for (let i = 0; i < fetchedNow.length; i++) memory[address + i] = fetchedNow.charCodeAt(i);
    fetchedNow = '';
  },

  cancel(id) {
    running.get(id)?.abort();
    running.delete(id);
  },
};
