// A bar that fills from the left, on a quad from -0.5 to 0.5. With "_RotValue" above 0 it bends into an arc of that
// many degrees, which "_ClipValue" thins from the inside. Each bar's corners carry its own fill, arc and thinning, so
// that all the bars are one draw.
uniform float _OutlineWidth, _Aspect;
uniform vec4 _OutLineColor, _HPBarHighColor, _HPBarMedColor, _HPBarLowColor;

in vec2 vUv;
in vec4 vNormal;
out vec4 oColor;

// Bars fade out between these distances from the eye, so that none lies across a close-up.
const float Far = 21.0, Near = 19.0;

void main() {
    float _HPValue = vNormal.x, _RotValue = vNormal.y, _ClipMode = vNormal.z, _ClipValue = vNormal.w;
    vec2 at = vUv;
    float aspect = _Aspect;
    if (_RotValue > 0.0) {
        float inner = mix(0.72, 0.95, clamp(_ClipMode * _ClipValue, 0.0, 1.0));
        float arc = radians(_RotValue);
        at = vec2(atan(vUv.x, vUv.y) / arc, (length(vUv) * 2.0 - inner) / (1.0 - inner) - 0.5);
        aspect = arc / (1.0 - inner);
    }
    float inside = min((0.5 - abs(at.x)) * aspect, 0.5 - abs(at.y));
    float border = 0.09 + _OutlineWidth * 1.3;

    vec3 fill = mix(_HPBarLowColor.rgb, _HPBarMedColor.rgb, smoothstep(0.2, 0.4, _HPValue));
    fill = mix(fill, _HPBarHighColor.rgb, smoothstep(0.55, 0.75, _HPValue)) * (1.0 + 0.5 * at.y);
    float along = 0.5 + at.x / (1.0 - 2.0 * border / aspect);
    vec3 color = along < _HPValue ? fill : vec3(0.13, 0.12, 0.18);
    float presence = smoothstep(Near, Far, 1.0 / gl_FragCoord.w);
    oColor = vec4(inside < border ? _OutLineColor.rgb : color, 1.0) * (0.92 * presence * step(0.0, inside));
}
