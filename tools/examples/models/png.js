import { deflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from('89504e470d0a1a0a', 'hex');
const EIGHT_BIT_RGB = Buffer.of(8, 2, 0, 0, 0);

function bigEndian(number) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(number >>> 0);
  return bytes;
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

function chunk(type, ...contents) {
  const body = Buffer.concat([Buffer.from(type), ...contents]);
  return Buffer.concat([bigEndian(body.length - type.length), body, bigEndian(crc32(body))]);
}

// A square picture. `colorAt(u, v)` takes shares of its width and height, and answers [red, green, blue].
export function png(size, colorAt) {
  const rows = [];
  for (let y = 0; y < size; y++) {
    rows.push(0); // no filter
    for (let x = 0; x < size; x++) rows.push(...colorAt((x + 0.5) / size, (y + 0.5) / size));
  }
  return Buffer.concat([
    SIGNATURE,
    chunk('IHDR', bigEndian(size), bigEndian(size), EIGHT_BIT_RGB),
    chunk('IDAT', deflateSync(Uint8ClampedArray.from(rows))),
    chunk('IEND'),
  ]);
}
