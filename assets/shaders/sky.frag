// The void: a haze round the horizon, faint clouds and square stars, mirrored above and below. KEPT copies a picture of
// it that was made with the same view.
#ifdef KEPT
uniform sampler2D uKept;
out vec4 oColor;

void main() {
    oColor = texelFetch(uKept, ivec2(gl_FragCoord.xy), 0);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color, _Haze, _Cloud;

in vec3 vRay;
out vec4 oColor;

void main() {
    vec3 ray = normalize(vRay);
    float height = abs(ray.y);
    vec2 map = ray.xz / (1.0 + height);

    float cloud = textureLod(_MainTex, map * 0.9 + ray.y * 0.45, 0.0).r;
    float haze = 1.0 / (1.0 + 22.0 * height * height);
    vec3 color = mix(_Color.rgb, _Haze.rgb, haze * (0.45 + 0.7 * cloud));
    color = mix(color, _Cloud.rgb, cloud * cloud * 0.8);

    vec2 grid = map * 46.0 + step(0.0, ray.y) * 7.0;
    vec2 cell = floor(grid);
    vec2 chance = fract(cell.yx * vec2(0.7548, 0.5698) + cell * cell.yx * vec2(0.3183, 0.4142));
    vec2 offset = abs(grid - cell - 0.2 - 0.6 * chance);
    float size = fract(chance.x * 13.0 + chance.y * 29.0);
    float star = clamp((size * size * 0.075 - offset.x - offset.y) * 30.0, 0.0, 1.0);
    oColor = vec4(color + star * (_Haze.rgb + 0.35), 1.0);
}
#endif
