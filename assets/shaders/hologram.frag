// A shape made of light: bright at its edges, with scan lines drifting upwards.
uniform vec3 uEye;
uniform float uTime;
uniform vec4 _Color;
uniform float _Alpha, _Fill, _Cover;

in vec3 vPosition;
in vec4 vNormal;
out vec4 oColor;

void main() {
    float edge = 1.0 - abs(dot(normalize(vNormal.xyz), normalize(uEye - vPosition)));
    float lines = 0.8 + 0.4 * abs(fract(vPosition.y * 4.0 - uTime) - 0.5);
    float light = min((_Fill + edge * edge) * lines, 1.0) * _Alpha * _Color.a;
    oColor = vec4(_Color.rgb, _Cover) * light;
}
