@shader X_Shader/G_GUI/MaskRotate
@property texture _MaskTex white
@property float _RotateSpeed 0
@property float _uvAdd 0
@property float _addUV 0
@property float _Saturation 1

@pass canvas
@fragment
// The mask turns about the middle of the graphic, by _RotateSpeed degrees a second.
vec4 Fragment() {
    vec4 color = BaseColor();
    float angle = radians(uTime * _RotateSpeed);
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec2 uv = turn * (vUv2 - 0.5) + 0.5 + vec2(_uvAdd + _addUV, 0.0);
    float mask = texture(_MaskTex, uv).a;
    vec3 rgb = mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation);
    return vec4(rgb, color.a * mask);
}
