@shader X_Shader/C_Charactar/Grey
@property texture _MainTex white
@property color _Color 1 1 1 1

@pass opaque
@fragment
vec4 Fragment() {
    vec4 color = texture(_MainTex, vUv) * _Color;
    return vec4(Fogged(vec3(Luminance(color.rgb))), color.a);
}
