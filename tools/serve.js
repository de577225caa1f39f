// Serves the examples:  node tools/serve.js PORT

import { serve } from './server.js';

const { url } = await serve(['examples'], Number(process.argv[2])).catch(() => serve(['examples']));
console.log(`\nOpen ${url} in a browser. Ctrl+C stops the server.`);
