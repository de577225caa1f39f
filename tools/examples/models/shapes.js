// Faces for glb.js. y is up and z is the front.

// Joins rings of [x, y, z], given from the bottom up and anticlockwise from above. A picture goes round
// `repeats` times, and from the highest point to the lowest once.
export function loft(rings, repeats = 1) {
  const heights = rings.flat().map(([, y]) => y);
  const [low, high] = [Math.min(...heights), Math.max(...heights)];
  const corner = (ring, i) => {
    const [x, y, z] = ring[i % ring.length];
    return [x, y, z, (repeats * i) / ring.length, (high - y) / (high - low)];
  };
  return rings.slice(1).flatMap((upper, level) => {
    const lower = rings[level];
    return upper.map((_, i) => [
      corner(lower, i),
      corner(lower, i + 1),
      corner(upper, i + 1),
      corner(upper, i),
    ]);
  });
}

// Turns a profile of [radius, height] about the vertical. `roughness` is the share by which radii stray.
export function revolve(profile, sides, { repeats, roughness = 0 } = {}) {
  const ring = ([radius, y], level) =>
    Array.from({ length: sides }, (_, i) => {
      const angle = (2 * Math.PI * i) / sides;
      const reach = radius * (1 + roughness * Math.sin(i * i * 7 + level * 2));
      return [reach * Math.sin(angle), y, reach * Math.cos(angle)];
    });
  return loft(profile.map(ring), repeats);
}

// prettier-ignore
export const rectangle = (width, depth, y) => [
  [-width / 2, y, depth / 2], [width / 2, y, depth / 2], [width / 2, y, -depth / 2], [-width / 2, y, -depth / 2],
];

export function box(width, depth, bottom, top, repeats) {
  const lid = rectangle(width, depth, top);
  return [
    ...loft([rectangle(width, depth, bottom), lid], repeats),
    lid.map(([x, y, z]) => [x, y, z, x, z / 4]),
  ];
}

export const moved = (faces, dx, dy, dz) =>
  faces.map((face) => face.map(([x, y, z, ...uv]) => [x + dx, y + dy, z + dz, ...uv]));

export const twoSided = (face) => [face, [...face].reverse()];
