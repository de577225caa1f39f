// Writes binary glTF.

const FLOAT = 5126;

const padded = (bytes, filler) => Buffer.concat([bytes, Buffer.alloc(-bytes.length & 3, filler)]);
const words = (...numbers) => Buffer.from(Uint32Array.from(numbers).buffer);
const chunk = (type, bytes) => Buffer.concat([words(bytes.length), Buffer.from(type), bytes]);
const toLight = (byte) => (byte / 255) ** 2.2;

// Each piece is [paint, faces]. A paint is a PNG file or [red, green, blue], a face is a convex list of
// corners, anticlockwise, and a corner is [x, y, z, u, v].
export function glb(pieces) {
  const gltf = { accessors: [], bufferViews: [], images: [], materials: [], textures: [] };
  const add = (section, entry) => gltf[section].push(entry) - 1;
  let buffer = Buffer.alloc(0);

  function addView(bytes) {
    const view = add('bufferViews', { buffer: 0, byteOffset: buffer.length, byteLength: bytes.length });
    buffer = Buffer.concat([buffer, padded(bytes, 0)]);
    return view;
  }

  function addAccessor(vectors) {
    const bound = (pick) => vectors[0].map((_, i) => Math.fround(pick(...vectors.map((each) => each[i]))));
    return add('accessors', {
      bufferView: addView(Buffer.from(Float32Array.from(vectors.flat()).buffer)),
      componentType: FLOAT,
      count: vectors.length,
      type: `VEC${vectors[0].length}`,
      min: bound(Math.min),
      max: bound(Math.max),
    });
  }

  function lookOf(paint) {
    if (Array.isArray(paint)) return { baseColorFactor: [...paint.map(toLight), 1] };
    const source = add('images', { bufferView: addView(paint), mimeType: 'image/png' });
    return { baseColorTexture: { index: add('textures', { source }) } };
  }

  const primitives = pieces.map(([paint, faces]) => {
    const corners = faces.flatMap(([first, ...rest]) =>
      rest.slice(1).flatMap((last, i) => [first, rest[i], last]),
    );
    return {
      attributes: {
        POSITION: addAccessor(corners.map((corner) => corner.slice(0, 3))),
        TEXCOORD_0: addAccessor(corners.map(([, , , u = 0, v = 0]) => [u, v])),
      },
      material: add('materials', { pbrMetallicRoughness: { ...lookOf(paint), metallicFactor: 0 } }),
    };
  });

  const json = JSON.stringify({
    asset: { version: '2.0' },
    scenes: [{ nodes: [0] }],
    nodes: [{ mesh: 0 }],
    meshes: [{ primitives }],
    buffers: [{ byteLength: buffer.length }],
    ...Object.fromEntries(Object.entries(gltf).filter(([, entries]) => entries.length)),
  });
  const chunks = Buffer.concat([chunk('JSON', padded(Buffer.from(json), ' ')), chunk('BIN\0', buffer)]);
  return Buffer.concat([Buffer.from('glTF'), words(2, 12 + chunks.length), chunks]);
}
