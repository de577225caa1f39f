// The image-tile layers on a tile of the ground, each over those before it. A layer has two windows into the
// tile atlas, for where the ground tile spans two rows of the layer's tiles.

const int kMaxImageLayers = 4;

uniform mediump sampler2DArray imagery;
uniform int imageLayerCount;
uniform vec4 imageWindows[2 * kMaxImageLayers];  // scale and offset across, then down
uniform float imageSlots[2 * kMaxImageLayers];   // in the atlas; negative for none
uniform vec2 imageLooks[kMaxImageLayers];        // opacity, and 1 for the Mercator grid
// For a coarse ground tile, across which the Mercator projection bends too much for its vertices to follow: the
// tile's latitudes in radians, north and south, and its top and height in the whole Mercator grid. Else zero.
uniform vec4 coarseMercator;

// How far down the ground tile the fragment lies in the Mercator projection.
float mercatorDown(vec3 tileUv) {
  if (coarseMercator.w == 0.0) return tileUv.z;
  float latitude = clamp(mix(coarseMercator.x, coarseMercator.y, tileUv.y), -1.5690, 1.5690);
  float down = 0.5 - log(tan(0.7853982 + latitude / 2.0)) / 6.2831853;
  return (down - coarseMercator.z) / coarseMercator.w;
}

vec4 imageIn(int window, vec2 uv) {
  vec4 place = imageWindows[window];
  vec2 inTile = uv * place.xz + place.yw;
  bool inside = all(greaterThanEqual(inTile, vec2(0.0))) && all(lessThanEqual(inTile, vec2(1.0)));
  if (!inside || imageSlots[window] < 0.0) return vec4(0.0);
  return texture(imagery, vec3(inTile, imageSlots[window]));
}

vec3 withImagery(vec3 color, vec3 tileUv) {
  for (int layer = 0; layer < kMaxImageLayers; ++layer) {
    if (layer >= imageLayerCount) break;
    vec2 uv = vec2(tileUv.x, imageLooks[layer].y > 0.5 ? mercatorDown(tileUv) : tileUv.y);
    vec4 image = imageIn(2 * layer, uv);
    if (image.a == 0.0) image = imageIn(2 * layer + 1, uv);
    color = mix(color, image.rgb, image.a * imageLooks[layer].x);
  }
  return color;
}
