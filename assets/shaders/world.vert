// Vertices arrive in world space, already skinned and culled by the DrawList.
uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: glow
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

out vec3 vPosition;
out vec4 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
