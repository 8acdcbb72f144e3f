@shader X_Shader/D_Effect/DissolveEffect
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1
@property float _DissolveThreshold 0
@property color _DissolveEdgeColor 1 0 0 1
@property float _DissolveEdgeWidth 0.08

@pass opaque
@fragment
// Burns away where the noise lies below the threshold, with a glowing band at the edge.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float n = dot(i, vec3(1.0, 57.0, 113.0));
    vec4 a = fract(sin(vec4(n, n + 1.0, n + 57.0, n + 58.0)) * 43758.5453);
    vec4 b = fract(sin(vec4(n + 113.0, n + 114.0, n + 170.0, n + 171.0)) * 43758.5453);
    vec4 c = mix(a, b, f.z);
    vec2 d = mix(c.xy, c.zw, f.y);
    return mix(d.x, d.y, f.x);
}

vec4 Fragment() {
    vec3 p = (inverse(uModel) * vec4(vWorldPosition, 1.0)).xyz * 6.0;
    float noise = 0.65 * Noise(p) + 0.35 * Noise(p * 2.3);
    // The threshold runs to 1; a little beyond it the highest noise has gone too.
    float above = noise - _DissolveThreshold * 1.02;
    if (above < 0.0) discard;
    vec3 color = Lit((texture(_MainTex, vUv) * vColor * _Color).rgb);
    float edge = 1.0 - smoothstep(0.0, _DissolveEdgeWidth, above);
    color = mix(color, _DissolveEdgeColor.rgb * 1.5, edge * step(0.001, _DissolveThreshold));
    return vec4(Fogged(color), 1.0);
}
