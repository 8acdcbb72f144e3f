@shader X_Shader/G_GUI/Gray
@property float _Saturation 0

@pass canvas
@fragment
vec4 Fragment() {
    vec4 color = BaseColor();
    return vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), color.a);
}
