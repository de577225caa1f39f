// The page's side of system.cpp.

import { DATA_FOLDER, keepFile } from './files.js';
import { decodeText, runtime } from './module.js';

let fetched; // one character for each byte

function fetchNow(url) {
  const request = new XMLHttpRequest();
  try {
    request.open('GET', url, false);
    // A blocking request cannot ask for bytes. This charset keeps each in the low bits of a character.
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send();
  } catch {
    return null;
  }
  return request.status === 200 ? request.responseText : null;
}

export const systemImports = {
  report: (address, length) => console.warn(`Orvane: ${decodeText(address, length)}`),
  keepFile: (address, length) => keepFile(decodeText(address, length)),

  // Answers the size, or -1.
  fetch(address, length) {
    const path = decodeText(address, length);
    fetched = path === '' || path.startsWith(`${DATA_FOLDER}/`) ? null : fetchNow(path);
    return fetched?.length ?? -1;
  },

  takeFetched(address) {
    const memory = runtime.HEAPU8;
    for (let i = 0; i < fetched.length; i++) memory[address + i] = fetched.charCodeAt(i);
    fetched = null;
  },
};
