// Everything that a page sees as `Orvane`.

export { files } from '../../../platform/web/page/files.js';
export { attach, detach } from './element.js';
