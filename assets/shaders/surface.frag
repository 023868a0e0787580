// Every solid thing. By default three tones and a rim light; FLOOR is unshaded and wears a tiling pattern instead;
// DISSOLVE eats the surface away in blocks, behind a glowing edge.
uniform vec3 uEye, uLight, uFocus;
uniform vec4 _Color, _RimColor, _ShadeColor;
uniform float _Rim, _Falloff, _Flash;

in vec3 vPosition;
in vec4 vNormal;
in vec4 vColor;
out vec4 oColor;

const vec3 Void = vec3(29.0, 30.0, 43.0) / 255.0;

#ifdef FLOOR
uniform sampler2D _MainTex;
uniform float _Tiling;

vec3 Surface() {
    vec3 pattern = texture(_MainTex, vPosition.xz * vec2(_Tiling, -_Tiling) + 0.5).rgb;
    return vColor.rgb * mix(pattern, vec3(1.0), vNormal.w);
}
#else
vec3 Surface() {
    vec3 normal = normalize(vNormal.xyz);
    float light = dot(normal, uLight);
    float lit = clamp((light - 0.18) * 14.0, 0.0, 1.0);
    float bright = clamp((light - 0.74) * 14.0, 0.0, 1.0);
    vec3 color = vColor.rgb * (mix(_ShadeColor.rgb, vec3(0.93), lit) + 0.12 * bright);

    float edge = 1.0 - dot(normal, normalize(uEye - vPosition));
    color += _RimColor.rgb * (_Rim * 0.45 * clamp((edge - 0.62) * 7.0, 0.0, 1.0) * clamp(normal.y + 0.7, 0.0, 1.0));
    return mix(color, vColor.rgb, vNormal.w);
}
#endif

// Scenery dims away from the action, and sinks into the void below the floor.
vec3 Dim(vec3 color) {
    vec2 away = vPosition.xz - uFocus.xz;
    float far = dot(away, away);
    float dim = max(0.55 * far / (far + 620.0), min(-vPosition.y * 0.085, 1.0));
    return mix(color, Void, _Falloff * dim * (1.0 - 0.7 * vNormal.w));
}

#ifdef DISSOLVE
uniform sampler2D _NoiseTex;
uniform vec4 _OutColor;
uniform float _Cut, _CutHeight, _CutSpread, _CutRagged, _NoiseTilling, _OutThickness;

vec3 Dissolve(vec3 color) {
    vec3 block = floor(vPosition * _NoiseTilling * 0.4 + 0.37);
    float noise = textureLod(_NoiseTex, (block.xz + block.y * vec2(17.0, 29.0) + 0.5) / 64.0, 0.0).r;
    float sweep = (vPosition.y - uFocus.y) / _CutHeight + length(vPosition.xz - uFocus.xz) * _CutSpread;
    float level = 0.02 + 0.96 * mix(clamp(sweep, 0.0, 1.0), noise, _CutRagged);
    float edge = _OutThickness - 1.0;
    float front = (1.0 - _Cut) * (1.0 + edge);
    if (level > front) discard;
    float heat = max(1.0 - (front - level) / edge, 0.0);
    return mix(color, min(_OutColor.rgb * 0.5 + 0.3 * heat * heat, 1.0), heat * heat);
}
#endif

void main() {
    vec3 color = Dim(mix(Surface() * _Color.rgb, vec3(1.0), _Flash));
#ifdef DISSOLVE
    color = Dissolve(color);
#endif
    oColor = vec4(color, 1.0);
}
