@shader X_Shader/G_GUI/MaskGray
@property texture _MaskTex white
@property float _uvAdd 0
@property float _addUV 0
@property float _Saturation 1

@pass canvas
@fragment
// The mask's alpha cuts the graphic. Its texture coordinates come from the second set, shifted
// across by the offset given at start plus the one given later.
vec4 Fragment() {
    vec4 color = BaseColor();
    float mask = texture(_MaskTex, vUv2 + vec2(_uvAdd + _addUV, 0.0)).a;
    vec3 rgb = mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation);
    return vec4(rgb, color.a * mask);
}
