// Serves the examples:  node tools/serve.js PORT

import { serve } from './server.js';

const folders = ['examples', 'build/examples'];
const { url } = await serve(folders, Number(process.argv[2])).catch(() => serve(folders));
console.log(`\nOpen ${url} in a browser. Ctrl+C stops the server.`);
