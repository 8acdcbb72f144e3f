@shader X_Shader/P_PosEffect/ColorCorrectionLookup
@property texture3d _ClutTex white
@property float _Scale 0.9375
@property float _Offset 0.03125

// 0: the colour looked up in the table, between the centres of its outer texels.
@pass screen
@fragment
vec4 Fragment() {
    vec4 c = texture(_MainTex, vUv);
    return vec4(texture(_ClutTex, c.rgb * _Scale + _Offset).rgb, c.a);
}

// 1: the same for colours kept in linear space.
@pass screen
@fragment
vec4 Fragment() {
    vec4 c = texture(_MainTex, vUv);
    vec3 gamma = sqrt(c.rgb);
    vec3 looked = texture(_ClutTex, gamma * _Scale + _Offset).rgb;
    return vec4(looked * looked, c.a);
}
