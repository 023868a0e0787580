// A triangle over the whole view, at the far plane. Its normals are the rays through its corners.
uniform float _Rotation;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;

out vec3 vRay;

void main() {
    float c = cos(radians(_Rotation)), s = sin(radians(_Rotation));
    vRay = vec3(c * aNormal.x - s * aNormal.z, aNormal.y, s * aNormal.x + c * aNormal.z);
    gl_Position = vec4(aPosition.xy, 0.99999, 1.0);
}
