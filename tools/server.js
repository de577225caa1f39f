// A static file server on loopback, for the examples, the tests and the benchmarks.

import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

export const PROJECT = fileURLToPath(new URL('..', import.meta.url));

const TYPES = {
  '.css': 'text/css',
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

async function answer(folders, request, response) {
  // An absolute path is normalized to one that cannot climb out of its root.
  let path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
  if (path.endsWith('/')) path += 'index.html';
  for (const folder of folders) {
    const content = await readFile(join(folder, path)).catch(() => null);
    if (!content) continue;
    const type = TYPES[extname(path)] ?? 'application/octet-stream';
    return response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' }).end(content);
  }
  response.writeHead(404).end();
}

// Serves the built plug-in and the given folders of the project as one root. Port 0 takes a free one.
export function serve(folders, port = 0) {
  const roots = [
    process.env.ORVANE_DIST ?? join(PROJECT, 'dist/web'),
    ...folders.map((name) => join(PROJECT, name)),
  ];
  const server = createServer((request, response) =>
    answer(roots, request, response).catch(() => response.writeHead(400).end()),
  );
  return new Promise((resolve, reject) => {
    server.on('error', reject).listen(port, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}
