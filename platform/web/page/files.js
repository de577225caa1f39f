// The plug-in's own file system.

import { openStore, storeFile } from './file_store.js';
import { runtime } from './module.js';

export const DATA_FOLDER = '/orvane';
const KEPT_FOLDER = '/files'; // outlasts the page, and is where relative paths lead

let fs;

function resolve(path) {
  const parts = [];
  for (const part of (path.startsWith('/') ? path : `${KEPT_FOLDER}/${path}`).split('/')) {
    if (part === '..') parts.pop();
    else if (part !== '' && part !== '.') parts.push(part);
  }
  return `/${parts.join('/')}`;
}

function writeWithFolders(path, bytes) {
  runtime.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
  runtime.FS.writeFile(path, bytes);
}

function attempt(action, otherwise) {
  try {
    return action();
  } catch (error) {
    if (error instanceof runtime.FS.ErrnoError) return otherwise();
    throw error;
  }
}

export async function mountFileSystem(dataFiles) {
  for (const [name, bytes] of Object.entries(dataFiles)) writeWithFolders(`${DATA_FOLDER}/${name}`, bytes);
  runtime.FS.mkdir(KEPT_FOLDER);
  runtime.FS.chdir(KEPT_FOLDER);
  for (const [path, bytes] of await openStore()) {
    attempt(
      () => writeWithFolders(path, bytes),
      () => console.warn(`Orvane: cannot restore ${path}`),
    );
  }
  fs = runtime.FS;
}

// Stores the file as it is now, or forgets one that is gone.
export function keepFile(name) {
  const path = resolve(name);
  if (!path.startsWith(`${KEPT_FOLDER}/`)) return;
  storeFile(
    path,
    attempt(
      () => fs.readFile(path),
      () => null,
    ),
  );
}

function toBytes(content) {
  if (typeof content === 'string') return new TextEncoder().encode(content);
  if (content instanceof ArrayBuffer) return new Uint8Array(content);
  if (ArrayBuffer.isView(content))
    return new Uint8Array(content.buffer, content.byteOffset, content.byteLength);
  throw new Error('Orvane.files.write takes a text, a Uint8Array or an ArrayBuffer');
}

function mounted(path) {
  if (!fs) throw new Error('Orvane.files works once a plug-in is attached');
  return resolve(path);
}

export const files = {
  write(name, content) {
    const path = mounted(name);
    attempt(
      () => writeWithFolders(path, toBytes(content)),
      () => {
        throw new Error(`Orvane cannot write ${path}`);
      },
    );
    keepFile(path);
  },

  read(name) {
    const path = mounted(name);
    return attempt(
      () => (fs.isFile(fs.stat(path).mode) ? fs.readFile(path) : null),
      () => null,
    );
  },

  list(folder) {
    const path = mounted(folder);
    // Not readdir, which trips over a file named "hasOwnProperty".
    return attempt(
      () => (fs.isDir(fs.stat(path).mode) ? Object.keys(fs.lookupPath(path).node.contents).sort() : []),
      () => [],
    );
  },
};
