// A model in its own colours, see-through or adding light.
uniform vec4 _Color;
uniform float _Alpha, _Additive;

in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = vec4(vColor.rgb * _Color.rgb, 1.0 - _Additive) * (_Color.a * _Alpha);
}
