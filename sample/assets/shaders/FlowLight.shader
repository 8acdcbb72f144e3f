@shader X_Shader/G_GUI/FlowLight
@property texture _FlowTex white
@property color _FlowColor 1 1 1 1
@property float _uvAdd 2
@property float _degree 0.25
@property float _speed 0.5

@pass canvas
@fragment
// The light texture sweeps across the image, leaning by _degree of its width over the height. A
// sweep takes _uvAdd widths of travel, so the part beyond the first is a pause.
vec4 Fragment() {
    vec4 color = BaseColor();
    float shift = mod(uTime * _speed, max(_uvAdd, 1e-3)) - 0.5;
    vec2 uv = vec2(vUv.x + (vUv.y - 0.5) * _degree - shift + 0.5, vUv.y);
    float inside = step(0.0, uv.x) * step(uv.x, 1.0);
    vec4 light = texture(_FlowTex, uv) * _FlowColor * inside;
    return vec4(color.rgb + light.rgb * light.a * color.a, color.a);
}
