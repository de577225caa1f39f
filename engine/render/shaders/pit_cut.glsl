// Where pits take the ground away; see ground_cuts.cpp for the table's rows.
uniform highp sampler2D pitCuts;
uniform int pitCount;
uniform float tilePits;  // 0 where no pit comes near the tile

vec4 pitRow(int index) {
  int width = textureSize(pitCuts, 0).x;
  return texelFetch(pitCuts, ivec2(index % width, index / width), 0);
}

// Whether a line east from the place crosses the pit's edges an odd number of times.
bool insidePit(int row, int edges, vec2 place) {
  bool inside = false;
  for (int edge = 0; edge < edges; ++edge) {
    vec4 ends = pitRow(row + edge);
    if ((ends.y > place.y) != (ends.w > place.y) &&
        place.x < ends.x + (place.y - ends.y) * (ends.z - ends.x) / (ends.w - ends.y))
      inside = !inside;
  }
  return inside;
}

bool inPit(vec3 fromEye) {
  if (tilePits == 0.0) return false;
  int row = 0;
  for (int pit = 0; pit < pitCount; ++pit) {
    vec4 origin = pitRow(row);
    vec4 east = pitRow(row + 1);
    vec3 north = pitRow(row + 2).xyz;
    int edges = int(east.w);
    vec3 offset = fromEye - origin.xyz;
    if (dot(offset, offset) < origin.w * origin.w &&
        insidePit(row + 3, edges, vec2(dot(offset, east.xyz), dot(offset, north))))
      return true;
    row += 3 + edges;
  }
  return false;
}
