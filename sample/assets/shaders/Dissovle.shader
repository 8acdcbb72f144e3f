@shader X_Shader/G_GUI/Dissovle
@property texture _DissolveTex white
@property color _DissolvEdgeColor 0 0 0 0
@property color _EdgeColor 0 0 0 0
@property float _DissolveFactor1 0
@property float _DissolveFactor2 0
@property float _DissolvePower 0
@property float _Saturation 1

@pass canvas
@fragment
// What the noise puts below the power has gone. Just above it glows a band of _DissolvEdgeColor,
// _DissolveFactor1 wide, fading into _EdgeColor over a further _DissolveFactor2.
vec4 Fragment() {
    vec4 color = BaseColor();
    color.rgb = mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation);
    float noise = texture(_DissolveTex, vUv2).r;
    // The power runs to 1; a little beyond it the brightest noise has gone too.
    float above = noise - _DissolvePower * 1.01;
    if (above < 0.0) return vec4(color.rgb, 0.0);
    float inner = step(above, _DissolveFactor1);
    float outer = _DissolveFactor2 > 0.0
        ? 1.0 - smoothstep(_DissolveFactor1, _DissolveFactor1 + _DissolveFactor2, above)
        : 0.0;
    vec4 edge = mix(_EdgeColor, _DissolvEdgeColor, inner);
    float amount = max(inner, outer) * edge.a;
    return vec4(mix(color.rgb, edge.rgb, amount), color.a);
}
