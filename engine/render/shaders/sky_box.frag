// Six pictures on the faces of a cube about the eye, each seen from inside with its top toward the sky, and
// the top of the one overhead toward the south.
uniform sampler2D upImage;
uniform sampler2D downImage;
uniform sampler2D frontImage;  // north
uniform sampler2D backImage;
uniform sampler2D leftImage;  // west
uniform sampler2D rightImage;
uniform vec3 east;
uniform vec3 north;
uniform vec3 zenith;

in vec3 ray;
out vec4 fragment;

// Where the ray meets the face that looks along `forward`, with `top` up in its picture.
vec2 onFace(vec3 local, vec3 forward, vec3 top) {
  vec3 meeting = local / dot(local, forward);
  return vec2(dot(meeting, cross(forward, top)), -dot(meeting, top)) * 0.5 + 0.5;
}

void main() {
  vec3 local = vec3(dot(ray, east), dot(ray, north), dot(ray, zenith));
  vec3 size = abs(local);
  vec3 sky = vec3(0.0, 0.0, 1.0);
  if (size.z >= size.x && size.z >= size.y) {
    fragment = local.z > 0.0 ? texture(upImage, onFace(local, sky, vec3(0.0, -1.0, 0.0)))
                             : texture(downImage, onFace(local, -sky, vec3(0.0, 1.0, 0.0)));
  } else if (size.y >= size.x) {
    fragment = local.y > 0.0 ? texture(frontImage, onFace(local, vec3(0.0, 1.0, 0.0), sky))
                             : texture(backImage, onFace(local, vec3(0.0, -1.0, 0.0), sky));
  } else {
    fragment = local.x > 0.0 ? texture(rightImage, onFace(local, vec3(1.0, 0.0, 0.0), sky))
                             : texture(leftImage, onFace(local, vec3(-1.0, 0.0, 0.0), sky));
  }
  fragment.a = 1.0;
}
