// Particles, trails and shadows. A sprite's black takes the vertex's colour and its white stays white-hot.
// The result is premultiplied, so that glow (adding light) and smoke (covering) share one draw.
uniform sampler2D _MainTex;

in vec4 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 sprite = texture(_MainTex, vUv);
    oColor = vec4(vColor.rgb * (sprite.a - sprite.r) + sprite.r, sprite.a * (1.0 - vNormal.w)) * vColor.a;
}
